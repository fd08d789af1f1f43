// Paints the textures of assets/materials/ into the files that the game and the level baker read. The build runs it.

#include <fmt/core.h>

#include "levels/cache.h"
#include "platform/materials/recipe.h"

int main() try {
    using namespace vant;
    for (const std::string& name : materialNames()) {
        const MaterialRecipe& recipe = *findMaterialRecipe(name);
        const Image image = recipe.paint();
        std::filesystem::create_directories(recipe.pixelFile().parent_path());
        levels::writeWhole(recipe.pixelFile(),
                           {reinterpret_cast<const char*>(image.bytes().data()), image.bytes().size()});
    }
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "error: {}\n", failure.what());
    return 1;
}
