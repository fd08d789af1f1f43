/*
 * Builds paths below two root folders that are fixed when the program is compiled.
 */
#include "platform/assets.h"

#include <algorithm>

namespace vant {

std::filesystem::path authoredAsset(std::string_view relativePath) {
    return std::filesystem::path(AUTHORED_ASSETS) / relativePath;
}

std::vector<std::filesystem::path> authoredAssetsIn(std::string_view relativeFolder) {
    std::error_code missingFolder;
    // With the error code a missing folder gives an empty list instead of an exception.
    const std::filesystem::directory_iterator entries(authoredAsset(relativeFolder), missingFolder);
    std::vector<std::filesystem::path> paths(begin(entries), end(entries));
    // The system lists a folder in no particular order.
    std::ranges::sort(paths);
    return paths;
}

std::filesystem::path generatedAsset(std::string_view relativePath) {
    return std::filesystem::path(GENERATED_ASSETS) / relativePath;
}

}  // namespace vant
