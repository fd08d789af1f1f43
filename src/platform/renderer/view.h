#pragma once

#include <array>

#include "platform/renderer/camera.h"

namespace vant::rendering {

/// What a camera sees at one moment.
struct View {
    explicit View(const Camera& camera);
    /// The view in which the world's X and Y are the pixels of a screen.
    explicit View(Vec2 screenSize);

    /// Whether part of the box may be within it.
    bool frames(const Bounds& box) const;
    /// The point that it looks from, which for an orthographic view is infinitely far behind it.
    Vec4 eye() const { return perspective ? Vec4(position, 1) : Vec4(-forward, 0); }
    /// How many metres it spans from bottom to top, as far away as the point.
    float heightAt(Vec3 point) const;

    Mat4 worldToClip{1};
    Vec3 position;
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    LayerMask layers = LayerMask::all();
    bool perspective = false;

private:
    /// For a perspective view, at a distance of one metre.
    float height_ = 1;
    std::array<Vec4, 6> planes_;
};

}  // namespace vant::rendering
