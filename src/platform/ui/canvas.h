#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace vant {

/// A screen canvas is at least this many units wide and high; on a screen of another shape one side is longer.
constexpr Vec2 kReferenceScreen{1280, 720};

/// The root of an interface, on the screen or in the world. Disabling it hides all that is below it and takes it out of
/// the pointer's reach, while the components there go on running.
class Canvas : public PlatformComponent {
public:
    Canvas() = default;
    explicit Canvas(Vec2 sizeInWorld) : worldSize(sizeInWorld) {}

    /// Higher is in front. Among equals, the one made later is.
    int sortingOrder = 0;
    /// When not zero, the canvas is a flat sheet of that many units around its object, read by somebody who looks along
    /// the object's forward axis. The object's scale says how long a unit is. Otherwise it covers the screen.
    /// Set it before the canvas wakes.
    Vec2 worldSize{0};

    bool isInWorld() const { return worldSize != Vec2(0); }
    /// In its own units.
    Vec2 size() const;

private:
    void onWake() override;
};

/// Pixels per unit of a screen canvas.
float screenCanvasScale();

}  // namespace vant
