// The sounds of the rooms, and the cameras that watch them.

#include "flow/game/GameGestor.h"
#include "platform/renderer.h"
#include "player/core/Salud.h"
#include "scenes/kit/puzzles/decor.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/sound/floors.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

/// Metres: to the far wall of the open-plan floor.
constexpr float kFeedRange = 18;

struct RoomTone {
    const char* room;
    const char* group;
    float volume;
};

// Each room is looked up by name in the level, so a new row needs a room that exists there. Rooms
// may share a group and still differ in volume.
constexpr RoomTone kRoomTones[] = {
    {"open-plan", "AmbientOffice", 0.7f},     {"lobby", "AmbientOffice", 0.5f},
    {"kitchen", "AmbientFridge", 0.6f},       {"washroom", "AmbientDrips", 0.7f},
    {"server-room", "AmbientServers", 0.8f},  {"corridor-east", "AmbientLamp", 0.4f},
    {"security-room", "AmbientScreen", 0.5f}, {"hideout", "AmbientWind", 0.3f},
    {"car-park", "AmbientDrips", 0.6f},       {"exit-tunnel", "AmbientWind", 0.7f},
    {"maze-1", "AmbientElectric", 0.5f},      {"maze-2", "AmbientHive", 0.7f},
    {"base-hall", "AmbientPlant", 0.8f},      {"base-reactor", "AmbientElectric", 0.7f},
    {"base-cells", "AmbientDrips", 0.7f},     {"base-meeting", "AmbientServers", 0.4f},
};

/// One of the guard's monitors shows the open-plan floor, live, while the player is in his room.
void addCameraFeed(const Office& office) {
    auto& camera = office.level.objectAt("feed-camera").add<Camera>();
    camera.target = makeRenderTarget(192, 128);
    camera.farClip = kFeedRange;
    // Draws the same layers as the player's own view, so the monitor shows nothing that the player
    // could not see there.
    camera.layers = office.stage.player.view->layers;
    // Starts switched off, so that the floor is not drawn a second time for nothing. The player's
    // health component gets the camera to control.
    camera.enabled = false;
    office.stage.player.health->seguridad = camera;

    const Marker& screen = office.level.marker("camera-feed");
    const MaterialPtr picture = makeMaterial(Color::hex(0xb8ffe4));
    picture->setTexture(camera.target);
    // Unlit, so the picture keeps its brightness whatever the lamps in the room do.
    picture->lit = false;
    addPane(placeObject("CameraFeed", screen.pose()), "Picture", {}, Vec2(screen.size), picture);
    const Bounds room = office.level.roomBounds("security-room");
    // The zone is one metre shorter than the room in x and z, half a metre at each wall, so it
    // begins a little inside the door. A room of 6 by 4 metres gets a zone of 5 by 3; the height
    // stays the same.
    addZone(room.center(), room.size() - Vec3(1, 0, 1), "Camara");
}

}  // namespace

void addAmbience(Office& office) {
    // Each tone sounds from the middle of its room, and the game component is given every one of
    // them in mesas.
    for (const RoomTone& tone : kRoomTones) {
        auto& sound = createObject("RoomTone", office.level.roomBounds(tone.room).center()).add<AmbientSound>();
        sound.group = tone.group;
        sound.volume = tone.volume;
        office.stage.game->mesas.emplace_back(sound);
    }
    for (const Placement& at : office.allAt("security-camera")) addSecurityCamera(at);
    addCameraFeed(office);
    // A room belongs in one group at most. Those in neither, such as the open-plan floor and the
    // mazes, get no floor sound assigned here, so a new hard or metal room must be added by name.
    addFloorSounds(
        office.level, office.stage.player,
        {{"StepHard", {"kitchen",    "washroom",     "copy-room",     "corridor-east",   "security-room", "server-room",
                       "store-room", "boss-office",  "hideout",       "lobby",           "porch",         "lift-hall",
                       "car-park",   "exit-tunnel",  "base-workshop", "base-hall",       "base-depot",    "base-bunks",
                       "base-cells", "lord-gallery", "lord-library",  "lord-throne-room"}},
         {"StepMetal", {"teleport-room", "base-arrival", "base-passage", "base-reactor", "lord-machine-room"}}});
}

}  // namespace vant
