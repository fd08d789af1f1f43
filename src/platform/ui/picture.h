#pragma once

#include <optional>

#include "platform/renderer/forward.h"
#include "platform/ui/visual.h"

namespace vant {

/// How a picture that is only partly filled grows.
enum class FillStyle { FromLeft, FromRight, FromBottom, FromTop, Clockwise };

/// A sprite, or without one a plain box, tinted by its colour.
class Picture : public Visual {
public:
    TexturePtr sprite;
    /// Fits the sprite inside the rectangle instead of stretching it.
    bool keepsAspect = true;

    // For a box. A radius of half its height or more makes a pill or a disc. The focus ring follows it on a sprite too.
    float cornerRadius = 0;
    float borderWidth = 0;
    Color borderColor;

    /// The colour fades to this one at the bottom, or at the right.
    std::optional<Color> gradientTo;
    bool gradientRunsAcross = false;

    FillStyle fillStyle = FillStyle::FromLeft;
    /// Keeps the pointer from reaching what is behind it.
    bool blocksPointer = false;

    float fillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

    void paint(ui::Painter& painter, const Rect& bounds) override;

private:
    float fillAmount_ = 1;
};

}  // namespace vant
