#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "platform/color.h"
#include "platform/renderer/forward.h"

namespace vant {

// What every surface understands. A shader of its own adds more names, each beginning with an underscore.
constexpr std::string_view kBaseColor = "_BaseColor";
constexpr std::string_view kPlainColor = "_Color";  ///< Stands in for kBaseColor on a material without that.
constexpr std::string_view kBaseMap = "_BaseMap";
constexpr std::string_view kBaseMapTiling = "_BaseMapTiling";  ///< Scale (x, y) and offset (z, w) of the coordinates.
constexpr std::string_view kTextureRotation = "_TextureRotation";  ///< A matrix, applied about the texture's centre.
constexpr std::string_view kEmissionColor = "_EmissionColor";      ///< Added after lighting, under kEmissionKeyword.
constexpr std::string_view kEmissionMap = "_EmissionMap";          ///< Multiplies kEmissionColor.
constexpr std::string_view kEmissionKeyword = "_EMISSION";

/// Values for a shader, by name. One that was never set, or was set as another kind, reads as zero.
class PropertyBlock {
public:
    using Value = std::variant<float, Vec4, Mat4, TexturePtr>;

    void setFloat(std::string_view property, float value) { set(property, value); }
    void setVector(std::string_view property, Vec4 value) { set(property, value); }
    void setColor(std::string_view property, Color value) { set(property, value.rgba()); }
    void setMatrix(std::string_view property, const Mat4& value) { set(property, value); }
    void setTexture(std::string_view property, TexturePtr value) { set(property, std::move(value)); }

    float getFloat(std::string_view property) const;
    Vec4 getVector(std::string_view property) const;
    Color getColor(std::string_view property) const;
    /// The identity when it was never set.
    Mat4 getMatrix(std::string_view property) const;
    TexturePtr getTexture(std::string_view property) const;

    bool has(std::string_view property) const { return find(property) != nullptr; }
    /// Null when it was never set.
    const Value* find(std::string_view property) const;
    void remove(std::string_view property);
    void clear() { values_.clear(); }
    bool empty() const { return values_.empty(); }

private:
    void set(std::string_view property, Value value);

    std::map<std::string, Value, std::less<>> values_;
};

/// What PropertyBlock::find gave, if there is something and it is of that kind.
template <class T>
T valueOr(const PropertyBlock::Value* value, T fallback) {
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

/// How a surface looks. Copying one gives an independent material.
class Material : public PropertyBlock {
public:
    enum class Blend {
        Opaque,
        Cutout,       ///< Holes where the opacity is below a half.
        Transparent,  ///< Drawn after all opaque things, far to near.
        Additive,     ///< Likewise, and only ever brightens.
    };

    std::string name;
    /// A file in assets/shaders/ without its extension (see the README there). Empty for a plain surface.
    std::string shader;
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool fogged = true;
    bool doubleSided = false;
    /// Shows through whatever stands in front of it.
    bool alwaysOnTop = false;
    /// Wins against a surface that it lies flat on: a scorch mark, a poster.
    bool decal = false;

    /// kBaseColor, or kPlainColor on a material that has only that; white with neither.
    Color color() const;
    void setColor(Color value);
    using PropertyBlock::setColor;
    TexturePtr texture() const { return getTexture(kBaseMap); }
    void setTexture(TexturePtr value) { setTexture(kBaseMap, std::move(value)); }
    using PropertyBlock::setTexture;
    /// Sets the emission's colour and map and switches it on.
    void setEmission(Color emission, TexturePtr map = {});

    /// kEmissionKeyword switches the emission. Any other is a macro that the material's shader sees.
    void setKeyword(std::string_view keyword, bool on);
    bool hasKeyword(std::string_view keyword) const { return keywords_.contains(keyword); }
    const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

    bool isSeeThrough() const { return blend == Blend::Transparent || blend == Blend::Additive; }

private:
    std::set<std::string, std::less<>> keywords_;
};

/// Small things that share one material are drawn in one call, so prefer vertex colours to a material for each colour.
MaterialPtr makeMaterial(Color color = colors::white, TexturePtr texture = {});
MaterialPtr makeUnlitMaterial(Color color = colors::white, TexturePtr texture = {},
                              Material::Blend blend = Material::Blend::Opaque);
/// For a surface with a shader of its own, or for the passes of an image effect.
MaterialPtr makeShaderMaterial(std::string shader);
MaterialPtr copyMaterial(const Material& original);

}  // namespace vant
