#pragma once

#include <map>

#include "levels/plan.h"

namespace vant::levels {

/// One texture that holds those of all the level's pictures and small surfaces, so that the furniture of a room is
/// drawn in one call. Surfaces on which a texture has to repeat keep their own material.
class TextureSheet {
public:
    explicit TextureSheet(const Plan& plan);

    /// Where the face's corners lie on the sheet. Empty for a face that keeps its material.
    std::optional<std::array<Vec2, 4>> uvsOf(const Room& room, const Face& face) const;
    TexturePtr paint() const;

private:
    /// The bottom left pixel of each material.
    std::map<std::string, glm::ivec2> places_;
    glm::ivec2 size_{0};
};

}  // namespace vant::levels
