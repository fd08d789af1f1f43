// The two places where somebody is waiting for the player: the washroom, and the far end of the vent.

#include "enemies/extras/GestorSustos.h"
#include "flow/sound/GestorAudioManager.h"
#include "platform/animation.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/items/usables.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

constexpr uint32_t kPallidLight = 0xc8ffe8;

/// A point in a room's own metres, from its south-west corner on the floor.
struct RoomSpot {
    const char* room;
    Vec3 offset;
};

struct Scare {
    const char* name;
    Character who;
    const char* pose;
    RoomSpot stands;
    float facing;  ///< Degrees of yaw.
    RoomSpot trigger;
    Vec3 triggerSize;
    const char* sound;
    void (GestorAudioManager::*play)(const std::string&);
};

/// One stands against the washroom's far wall, facing whoever comes in at the door, with a stab of sound right in
/// the player's ears. The other crouches just past the end of the vent, where the crawl ends.
const Scare kScares[] = {
    {.name = "WashroomScare",
     .who = Character::Clerk,
     .pose = "point",
     .stands = {"washroom", {4.5f, 0, 2.2f}},
     .facing = 0,
     .trigger = {"washroom", {4.5f, 1, 4.9f}},
     .triggerSize = {1.6f, 2, 1},
     .sound = "ScareStab",
     .play = &GestorAudioManager::Play2D},
    {.name = "VentScare",
     .who = Character::Accountant,
     .pose = "crouch",
     .stands = {"hideout", {3.3f, 0, 0.75f}},
     .facing = 180,
     .trigger = {"duct-2", {0.7f, 0.6f, 1.4f}},
     .triggerSize = {1.4f, 1.2f, 0.8f},
     .sound = "Sting",
     .play = &GestorAudioManager::PlayReusable},
};

Vec3 inRoom(const Office& office, const RoomSpot& spot) { return office.level.roomBounds(spot.room).min + spot.offset; }

Object& addScareFigure(const Office& office, const Scare& scare) {
    Object& root = placeObject(scare.name, {inRoom(office, scare.stands), {0, scare.facing, 0}});
    const Figure figure = addFigure(root, scare.who);
    figure.trance->setActive(true);
    figure.animator->play(scare.pose);
    // The room's own lamps may be out by then, and a scare that is not seen is none.
    addShine(root, {0, 2, 0.6f}, kPallidLight, 3.5f, 0.9f);
    root.setActive(false);
    return root;
}

}  // namespace

void addScares(Office& office) {
    Object& scares = createObject("Scares");
    auto& shown = scares.add<GestorSustos>();
    auto& sounds = scares.add<GestorAudioManager>();
    for (const Scare& scare : kScares) {
        const Ref<Object> figure = addScareFigure(office, scare);
        TarnEventTrigger& trigger = addTrigger(inRoom(office, scare.trigger), scare.triggerSize, {.once = true});
        trigger.ActivationEvent.add(shown, &GestorSustos::Activa, figure);
        trigger.ActivationEvent.add(sounds, scare.play, std::string(scare.sound));
    }
}

}  // namespace vant
