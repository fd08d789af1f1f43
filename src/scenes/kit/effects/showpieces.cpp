/*
 * Sets up shots that are only looked at: a glowing main camera whose angle is refitted to the
 * screen on each frame, and a spiral disc turned by a looping clip.
 */
#include "scenes/kit/effects/showpieces.h"

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/materials.h"
#include "platform/renderer.h"
#include "platform/shapes.h"
#include "player/camera/FastMobileBloom.h"

namespace vant {

namespace {

constexpr float kFieldOfView = 50;
constexpr float kFramedAspect = 16.0f / 9;
constexpr float kSecondsPerTurn = 7;

/// Keeps the sides of a shot on a narrow screen.
class WideFraming : public Component {
    void onFrame() override {
        Camera& camera = *object().get<Camera>();
        const float stretch = std::max(1.0f, kFramedAspect / camera.aspect());
        // The tangent is scaled, not the angle, because the width in view goes with the tangent:
        // on 4:3 `stretch` is 1.33 and 50 degrees become about 64. At 16:9 or wider it stays 50.
        // Any other value set on the camera is overwritten on the next frame.
        camera.fieldOfView = 2 * degrees(std::atan(std::tan(radians(kFieldOfView / 2)) * stretch));
    }
};

}  // namespace

Camera& addShowCamera(Object& object) {
    auto& camera = object.add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = kFieldOfView;
    object.add<WideFraming>();
    object.add<AudioListener>();
    auto& bloom = object.add<FastMobileBloom>();
    bloom.fastBloomMaterial = makeBloomMaterial();
    bloom.threshold = 0.6f;
    bloom.intensity = 0.9f;
    return camera;
}

void addEmblem(Object& object, float radius) {
    Object& spiral = object.addChild("Mount", {}, euler(0, 180, 0)).addChild("Spiral");
    spiral.add<MeshRenderer>(Shapes().sides(28).disc({}, radius).mesh(),
                             makeUnlitMaterial(Color::hex(0xc08cff), namedMaterial("spiral")->texture()));
    auto& spin = spiral.add<ClipPlayer>();
    // The angle runs from 0 to 360 degrees, so the end of a loop meets its start without a jump.
    spin.add(Clip("Spin", kSecondsPerTurn).looping().turn("", [](float time) {
        return Vec3(0, 0, 360 * time / kSecondsPerTurn);
    }));
    spin.playOnEnable = true;
}

}  // namespace vant
