/*
 * Builds the teleporter between office and base, with a cutscene for either direction. Both come
 * from one function that shows the departure, lifts the black overlay over the other pad and shows
 * the arrival. Handlers run when a trip ends: they let the game manager finish the journey, then
 * turn the camera away from the pad. The way out is finished through the cinema's end code, the
 * way back through the cutscene's own ending.
 */
#include "flow/cutscenes/GestorFrases.h"
#include "flow/game/GameGestor.h"
#include "flow/level/GestorHaldoracion.h"
#include "player/camera/CamController.h"
#include "scenes/kit/puzzles/teleport.h"
#include "scenes/office/base/base_story.h"

namespace vant {

namespace {

constexpr float kTripSeconds = 7.2f;
/// The game manager moves the player behind the black overlay at 1.5 s, and leaves the overlay up.
constexpr float kArrivalTime = 1.8f;

Screenplay trip(const BaseStory& story, std::string_view fromPad, std::string_view toPad, std::string caption) {
    const Marker &from = story.office.level.marker(fromPad), &to = story.office.level.marker(toPad);
    const Vec3 onPad{0, 0.1f, 0};

    Screenplay play(story, kTripSeconds);
    // The hero is on show twice, here until 1.4 s and at the other pad from 3 s. The gap spans the
    // blackout, so he is never seen jumping across.
    play.enter(0, 1.4f, story.hero, from.pointAt(onPad), toEuler(from.rotation).y, "hands up");
    play.beam(0, kArrivalTime, from.pointAt(onPad));
    play.shot(0, {.from = from.pointAt({0.7f, 1.3f, 3.2f}),
                  .to = from.pointAt({0.4f, 1.3f, 2.3f}),
                  .lookAt = from.pointAt(kUp * 1.25f),
                  .fieldOfView = 58,
                  .shake = 1.2f});

    play.signal(kArrivalTime, story.stage.phrases, &GestorFrases::FadeOut);
    // The cut shares its time with the fade, so the camera is already at the other pad when the
    // picture returns.
    play.shot(kArrivalTime, {.from = to.pointAt({2, 2.3f, 3.4f}),
                             .to = to.pointAt({0.6f, 1.4f, 2.7f}),
                             .lookAt = to.pointAt(kUp * 1.2f),
                             .fieldOfView = 56});
    play.beam(kArrivalTime, 4, to.pointAt(onPad)).effect(3, 5, Effect::Puff, to.pointAt(kUp));
    play.enter(3, kTripSeconds, story.hero, to.pointAt(onPad), toEuler(to.rotation).y, "crouch");
    play.sound(3, "Landing").act(3.7f, story.hero, "look around", 0.6f);
    play.line(2.6f, std::move(caption));
    return play;
}

/// The trip moves him without turning him, which could leave him facing the pad's back.
void faceOffThePad(const Object& arrival) {
    CamController::instance->object().setRotation(arrival.rotation());
    CamController::instance->UpdateCameraToCurrentRotation();
}

}  // namespace

void addTeleportTrips(BaseStory& story) {
    const Ref<GameGestor> game = story.stage.game;
    ControlTelePort& terminal =
        addTeleport(*game, story.office.at("teleport.office"), story.office.at("teleport.base"));
    story.hooks.viajeHald = terminal.object();
    game->destHaldX = terminal.object().findDescendant("ToBase");

    // The reminder has two switches. The zone works only if its parent noBateri is active, and it
    // is itself active in story mode alone.
    const Placement workshopDoor = RoomPlan(story.office, "base-workshop")(7.2f, 1, 4);
    story.hooks.noBateri = createObject("BombReminder");
    story.hooks.noBateri->setActive(false);
    story.bombReminder = addZone(workshopDoor, {1, 2, 2.4f}, "NoBateri");
    story.bombReminder->setParent(story.hooks.noBateri);
    story.bombReminder->setActive(story.office.isStory());

    trip(story, "teleport.office", "teleport.base", "Base/trip/out").install(&GesTimeLine::cinePorting);
    const bool isStory = story.office.isStory();
    const Ref<TarnInteraccionActivar> sealed = story.containmentDoor;
    // That code's own end gives control back, but leaves the game in cutscene mode.
    story.stage.cinema->codeEnded.add(game, [game, isStory, sealed](int code) {
        // Other cutscenes report their end here too, so anything but the teleport's code must be
        // ignored.
        if (code != cutsceneCodes::Teleport) return;
        game->FinTeleport();
        // The hint appears in the story while the containment door still asks for an inventory
        // item, so later trips stay silent.
        if (isStory && sealed->requiereObjetoInventario) game->SacaTexto("Base/arrived");
        // Comes after FinTeleport so that the turn is the last word on where the player looks.
        faceOffThePad(*game->Haldoracion);
    });

    const auto arriveInOffice = [game] {
        game->FinTeleport2();
        faceOffThePad(*game->Teleport);
    };
    trip(story, "teleport.base", "teleport.office", "Base/trip/back")
        .install(&GesTimeLine::cineHaldBack, {.ending = arriveInOffice});
}

}  // namespace vant
