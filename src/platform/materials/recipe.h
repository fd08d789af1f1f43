#pragma once

#include "platform/renderer/forward.h"
#include "platform/renderer/image.h"
#include "platform/statements.h"

namespace vant {

/// One entry of the material library. The build paints it, and its texture is read when first asked for.
class MaterialRecipe {
public:
    explicit MaterialRecipe(const Statement& header);

    /// How many metres its texture covers. A picture has none, and is shown whole.
    std::optional<float> size;
    bool seeThrough = false;
    bool cutout = false;
    /// It is only a grain, which a level may stretch over a piece of furniture.
    bool stretches = false;

    Image paint() const;
    /// Where the build leaves the bytes of that image.
    std::filesystem::path pixelFile() const;

    const TexturePtr& texture() const;
    Vec3 averageColor() const;

private:
    std::string name_;
    std::vector<Statement> strokes_;
    int side_;
    mutable TexturePtr texture_;
    mutable std::optional<Vec3> averageColor_;
};

/// Null when the library has none of that name.
const MaterialRecipe* findMaterialRecipe(std::string_view name);
std::vector<std::string> materialNames();

}  // namespace vant
