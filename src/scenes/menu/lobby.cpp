/*
 * Loads the menu's level and prepares the room behind the pages: haze, emblem, camera, exhibits
 * and people. Views are looked up by name in the level, then kept either in the Lobby or in its
 * camera.
 */
#include "scenes/menu/lobby.h"

#include "frontend/menu/LerpCamera.h"
#include "platform/animation.h"
#include "platform/level.h"
#include "platform/renderer/lighting.h"
#include "scenes/kit/effects/showpieces.h"

namespace vant {

namespace {

constexpr float kGlideSeconds = 0.9f;
constexpr float kSwaySeconds = 18;
constexpr float kEmblemRadius = 0.95f;

/// The camera hangs below what glides, so that it can sway a little wherever that stands.
LerpCamera& addGlidingCamera(const Marker& start) {
    auto& glider = createObject("CameraGlider", start.position, start.rotation).add<LerpCamera>();
    glider.tiempo = kGlideSeconds;
    Object& eye = glider.object().addChild("MainCamera");
    addShowCamera(eye);
    auto& sway = eye.add<ClipPlayer>();
    sway.add(Clip("Sway", kSwaySeconds).looping().turn("", [](float time) {
        // One loop runs the phase through a full circle. Yaw swings once and pitch twice in that
        // time, a slow figure of eight that ends where it began, so the loop has no jump. After
        // 4.5 seconds the yaw is at its peak of 0.6 degrees and the pitch is back at 0.
        const float phase = radians(360 * time / kSwaySeconds);
        return Vec3(0.3f * std::sin(2 * phase), 0.6f * std::sin(phase), 0);
    }));
    sway.playOnEnable = true;
    return glider;
}

}  // namespace

Lobby addLobby() {
    Level& level = loadLevel("menu");
    haze() = {.enabled = true, .color = Color::hex(0x0c0812), .start = 6, .end = 48};
    addEmblem(level.objectAt("emblem"), kEmblemRadius);

    Lobby lobby{.camera = addGlidingCamera(level.marker("view.home")),
                .homeView = level.objectAt("view.home"),
                .missionsView = level.objectAt("view.missions"),
                .rewardsView = level.objectAt("view.rewards")};
    lobby.camera->posPartida = level.objectAt("view.play");
    lobby.camera->posSettings = level.objectAt("view.settings");
    lobby.camera->posMascaras = level.objectAt("view.collection");
    // Needs the camera to be in the lobby already, as it stores some of the rewards' views there.
    addExhibits(level, lobby);
    addPeople(level, *lobby.homeView);
    return lobby;
}

}  // namespace vant
