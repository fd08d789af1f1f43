#pragma once

#include "platform/color.h"
#include "platform/renderer/forward.h"
#include "platform/scene/component.h"

namespace vant {

/// A view along its object's forward direction, drawn every frame while it is running.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points likewise in pixels. The z of both is the
/// distance in front of the camera in metres, negative behind it.
class Camera : public PlatformComponent {
public:
    enum class Clear {
        Everything,
        DepthOnly,  ///< Draws over the cameras before it, as for what the player holds.
        Nothing,
    };

    /// Vertical.
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 200;
    bool orthographic = false;
    /// Half the height of an orthographic view, in metres.
    float orthographicSize = 5;
    /// Cameras draw from the lowest to the highest.
    float depth = 0;
    LayerMask layers = LayerMask::all();
    Clear clear = Clear::Everything;
    Color background = colors::black;
    /// A render target to draw into in place of the screen.
    TexturePtr target;
    /// Offers it as the main camera.
    bool isMain = false;

    /// Of its target, or of the screen.
    Vec2 pixelSize() const;
    float aspect() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    Vec3 worldToViewport(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    Vec3 screenToViewport(Vec3 point) const;
    /// Rays start on the near clip plane.
    Ray rayThroughViewport(Vec2 point) const;
    Ray rayThroughScreen(Vec2 point) const;
    /// Whether part of the box may be within its view, whatever stands in between.
    bool frames(const Bounds& box) const;

    /// Draws into its target at once, whether or not it is running. Does nothing without a target.
    void renderNow();

private:
    void onEnable() override;
    void onDisable() override;
};

/// The running camera that is marked as main; of several, the one enabled first. Empty when there is none.
Ref<Camera> mainCamera();
/// In the order in which they draw.
Refs<Camera> runningCameras();

}  // namespace vant
