// Turns a folder of assets/levels/ into the file that the game loads. The build runs it.

#include <CLI/CLI.hpp>

#include "levels/compiler.h"
#include "platform/assets.h"
#include "platform/storage.h"

namespace {

using namespace vant;
using namespace vant::levels;

// Only the contents go in, not the paths, so moving a source without changing it leaves the digest
// as it was.
Digest digestOfFiles(const std::vector<std::string>& paths) {
    Digest digest;
    for (const std::string& path : paths) digest.add(readFile(path).value());
    return digest;
}

}  // namespace

int main(int argumentCount, char** arguments) try {
    std::string name;
    std::filesystem::path cacheFolder;
    std::vector<std::string> lightSources, navigationSources;
    CLI::App app("Compiles and bakes a level");
    app.add_option("level", name, "A folder in assets/levels")->required();
    app.add_option("--cache", cacheFolder, "Where results are kept between builds")->required();
    app.add_option("--light-sources", lightSources, "Kept light is dropped when one of these files changes");
    app.add_option("--navigation-sources", navigationSources, "Likewise for the navigation mesh");
    CLI11_PARSE(app, argumentCount, arguments);
    // The environment variable wins over --cache, though the option is still required on the
    // command line.
    if (const char* chosen = std::getenv("VANTORKESH_ASSET_CACHE")) cacheFolder = chosen;

    // The furniture's statements and the level's become one list, furniture first, which readPlan
    // then reads as a whole.
    std::vector<Statement> statements = readStatements(authoredAsset("levels/furniture"));
    std::ranges::move(readStatements(authoredAsset("levels/" + name)), std::back_inserter(statements));
    // Light and navigation have a folder and a digest each, so a change to a light source leaves
    // the navigation's digest alone.
    const LevelData level =
        compileLevel(name, readPlan(statements), {cacheFolder / "light", digestOfFiles(lightSources)},
                     {cacheFolder / "navigation", digestOfFiles(navigationSources)});
    // Nothing is written until the level has compiled, so a failure before this point leaves an
    // earlier output file untouched.
    std::filesystem::create_directories(generatedAsset("levels"));
    writeWhole(generatedAsset("levels/" + name + ".level"), encodeLevel(level));
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "error: {}\n", failure.what());
    return 1;
}
