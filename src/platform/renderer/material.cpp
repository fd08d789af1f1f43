/*
 * Stores a material's values by name and builds the common kinds of material. Every typed getter
 * goes through find and falls back to a default when the name is missing or holds another kind.
 * The colour methods without a name first settle which of two properties holds the colour, so
 * reading and writing agree. The make functions all start from makeMaterial and then adjust the
 * result.
 */
#include "platform/renderer/material.h"

namespace vant {
namespace {

std::string_view colorProperty(const Material& material) {
    // With neither property set this picks kBaseColor, so the first setColor creates that one.
    return !material.has(kBaseColor) && material.has(kPlainColor) ? kPlainColor : kBaseColor;
}

}  // namespace

float PropertyBlock::getFloat(std::string_view property) const { return valueOr(find(property), 0.0f); }

Vec4 PropertyBlock::getVector(std::string_view property) const { return valueOr(find(property), Vec4(0)); }

Color PropertyBlock::getColor(std::string_view property) const {
    const Vec4 value = getVector(property);
    return {value.r, value.g, value.b, value.a};
}

Mat4 PropertyBlock::getMatrix(std::string_view property) const { return valueOr(find(property), Mat4(1)); }

TexturePtr PropertyBlock::getTexture(std::string_view property) const { return valueOr(find(property), TexturePtr()); }

const PropertyBlock::Value* PropertyBlock::find(std::string_view property) const {
    const auto found = values_.find(property);
    // The pointer leads into the map: it stays valid while other properties are added, but not
    // once this one is removed.
    return found == values_.end() ? nullptr : &found->second;
}

void PropertyBlock::remove(std::string_view property) { values_.erase(std::string(property)); }

void PropertyBlock::set(std::string_view property, Value value) {
    // Replaces the kind along with the value. A null texture is stored too, so has() is then true
    // although getTexture gives null.
    values_.insert_or_assign(std::string(property), std::move(value));
}

Color Material::color() const {
    const std::string_view property = colorProperty(*this);
    return has(property) ? getColor(property) : colors::white;
}

void Material::setColor(Color value) { setColor(colorProperty(*this), value); }

void Material::setEmission(Color emission, TexturePtr map) {
    setColor(kEmissionColor, emission);
    // Without a map argument this replaces an earlier map with null.
    setTexture(kEmissionMap, std::move(map));
    setKeyword(kEmissionKeyword, true);
}

void Material::setKeyword(std::string_view keyword, bool on) {
    if (on) {
        keywords_.emplace(keyword);
    } else {
        keywords_.erase(std::string(keyword));
    }
}

MaterialPtr makeMaterial(Color color, TexturePtr texture) {
    const auto material = std::make_shared<Material>();
    material->setColor(color);
    // Skipping a null texture leaves kBaseMap unset, so has() stays false for it.
    if (texture) material->setTexture(std::move(texture));
    return material;
}

MaterialPtr makeUnlitMaterial(Color color, TexturePtr texture, Material::Blend blend) {
    const MaterialPtr material = makeMaterial(color, std::move(texture));
    material->lit = false;
    material->blend = blend;
    return material;
}

MaterialPtr makeShaderMaterial(std::string shader) {
    // The new material already holds a white kBaseColor, so a colour set under kPlainColor later
    // does not show in color().
    const MaterialPtr material = makeMaterial();
    material->shader = std::move(shader);
    return material;
}

// Values and keywords are copied, but a texture is held by pointer, so both materials refer to the
// same one.
MaterialPtr copyMaterial(const Material& original) { return std::make_shared<Material>(original); }

}  // namespace vant
