/*
 * Reads the material recipes on first use and makes materials from them. `paint` draws a recipe's
 * strokes into an image, while `texture` only loads such an image from `pixelFile`, so that file
 * must be there before a known material is asked for. The recipe keeps its texture and average
 * colour after working them out once.
 */
#include "platform/materials.h"

#include <fstream>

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
        // This has to follow the recipe's construction, which is what reads the flags and options.
        header.expectAllRead();
    }
    return recipes;
}

const Library& library() {
    // The map never changes once built, so the pointers that `findMaterialRecipe` gives out stay
    // valid until the program exits.
    static const Library recipes = readLibrary();
    return recipes;
}

}  // namespace

MaterialRecipe::MaterialRecipe(const Statement& header)
    : seeThrough(header.flag("see-through")),
      cutout(header.flag("cutout")),
      stretches(header.flag("stretches")),
      name_(header[0].text()),
      strokes_(header.children),
      side_(header.option("side", "256").count(1024)) {
    if (const auto metres = header.option("size")) size = metres->positive();
}

Image MaterialRecipe::paint() const {
    // The free function needs its namespace here, because the member of the same name hides it.
    const Painting painting = vant::paint(strokes_, side_);
    Image image(side_, side_);
    for (int i = 0; i < side_ * side_; ++i) image.setPixel(i % side_, i / side_, painting.pixels[i]);
    return image;
}

std::filesystem::path MaterialRecipe::pixelFile() const { return generatedAsset("materials/" + name_ + ".rgba"); }

const TexturePtr& MaterialRecipe::texture() const {
    if (texture_) return texture_;
    Image image(side_, side_);
    const std::span<uint8_t> bytes = image.bytes();
    // The read fails when the file cannot be opened and also when it holds fewer bytes than the
    // image needs.
    if (!std::ifstream(pixelFile(), std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) {
        throw ContentError(pixelFile().string() + ": missing or damaged; build \"materials\"");
    }
    return texture_ = makeTexture(std::move(image), {.repeats = size.has_value()});
}

Vec3 MaterialRecipe::averageColor() const {
    if (averageColor_) return *averageColor_;
    // Going through `texture` means that the first call may read the file, and may throw.
    const Image& image = texture()->image();
    Vec3 sum{0};
    for (int i = 0; i < side_ * side_; ++i) sum += image.pixel(i % side_, i / side_).rgb();
    return averageColor_.emplace(sum / float(side_ * side_));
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
    // A size of 2 gives a tiling of 0.5, so one copy of the texture spans two units of the mesh's
    // texture coordinates.
    if (recipe->size) material->setVector(kBaseMapTiling, {1 / *recipe->size, 1 / *recipe->size, 0, 0});
    if (recipe->seeThrough) material->blend = Material::Blend::Transparent;
    // Set last, so cutout wins when a recipe has both flags.
    if (recipe->cutout) material->blend = Material::Blend::Cutout;
    return material;
}

}  // namespace vant
