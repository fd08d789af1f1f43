#include "platform/materials.h"

#include "platform/assets.h"
#include "platform/log.h"
#include "platform/materials/painter.h"
#include "platform/materials/recipe.h"
#include "platform/renderer/material.h"
#include "platform/renderer/texture.h"

namespace vant {
namespace {

using Library = std::map<std::string, MaterialRecipe, std::less<>>;

Library readLibrary() {
    Library recipes;
    for (const Statement& header : readStatements(authoredAsset("materials"))) {
        if (header.word != "material") header.fail("expected \"material\"");
        if (!recipes.try_emplace(header[0].text(), header).second) header.fail("that name is taken");
        header.expectAllRead();
    }
    return recipes;
}

const Library& library() {
    static const Library recipes = readLibrary();
    return recipes;
}

}  // namespace

MaterialRecipe::MaterialRecipe(const Statement& header)
    : seeThrough(header.flag("see-through")),
      cutout(header.flag("cutout")),
      stretches(header.flag("stretches")),
      strokes_(header.children),
      side_(header.option("side", "256").count(1024)) {
    if (const auto metres = header.option("size")) size = metres->positive();
}

const TexturePtr& MaterialRecipe::texture() const {
    if (texture_) return texture_;
    const Painting painting = paint(strokes_, side_);
    Image image(side_, side_);
    for (int i = 0; i < side_ * side_; ++i) image.setPixel(i % side_, i / side_, painting.pixels[i]);
    averageColor_ = painting.averageColor();
    return texture_ = makeTexture(std::move(image), {.repeats = size.has_value()});
}

Vec3 MaterialRecipe::averageColor() const {
    texture();
    return averageColor_;
}

const MaterialRecipe* findMaterialRecipe(std::string_view name) {
    const auto found = library().find(name);
    return found == library().end() ? nullptr : &found->second;
}

std::vector<std::string> materialNames() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : library()) names.push_back(name);
    return names;
}

MaterialPtr namedMaterial(std::string_view name, Color tint) {
    const MaterialRecipe* recipe = findMaterialRecipe(name);
    if (!recipe) {
        logError("There is no material \"{}\" in assets/materials", name);
        return makeMaterial(tint);
    }
    const MaterialPtr material = makeMaterial(tint, recipe->texture());
    material->name = name;
    if (recipe->size) material->setVector(kBaseMapTiling, {1 / *recipe->size, 1 / *recipe->size, 0, 0});
    if (recipe->seeThrough) material->blend = Material::Blend::Transparent;
    if (recipe->cutout) material->blend = Material::Blend::Cutout;
    return material;
}

}  // namespace vant
