find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(date REQUIRED)
find_package(embree 3 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(DEVICES REQUIRED IMPORTED_TARGET sdl2 glesv2 openal freetype2 bullet libcurl stb)
pkg_check_modules(HTTP_SERVER REQUIRED IMPORTED_TARGET cpp-httplib openssl)

# Recast ships neither a CMake nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
add_library(recast INTERFACE)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(part Recast Detour DetourTileCache DetourCrowd)
    find_library(${part}_LIBRARY ${part} REQUIRED)
    target_link_libraries(recast INTERFACE ${${part}_LIBRARY})
endforeach()

find_file(LETTERING_FONT Inter-ExtraBold.otf PATHS /usr/share/fonts/opentype/inter REQUIRED)
