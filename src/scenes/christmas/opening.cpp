// The intro, and the first sight of the boss when Shed 12 is opened.

#include "enemies/machine/StateController.h"
#include "flow/game/ChristmasGestor.h"
#include "platform/navigation/nav_agent.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/stage/Projectionist.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

/// Day 1 begins with general advice, which is left up for this long.
constexpr float kMissionHintDelay = 5;

// Plays the opening shots with the boss's double, then arranges the first day's mission hint.
void addIntro(const Depot& depot) {
    const Ref<Object> santa = depot.bossDouble;
    // Tied to the double and not to a place in the depot, because he is walking while the camera
    // looks at his face.
    const Spot face(santa, {0, 1.85f, 0.15f});
    Cutscene script(25);
    thinFog(script);
    // The double is placed at 13.5 and sets off at 13.6, so he is already walking when the camera
    // cuts to him at 14. He stays until 20.5, past the cut at 20, so he is not seen to vanish.
    script
        .shot(0, {.from = depot.by("gate", {2.2f, 1.2f, -11}),
                  .to = depot.by("gate", {0.6f, 1.7f, -5.5f}),
                  .lookAt = depot.by("gate", {0, 3.2f, 0}),
                  .fieldOfView = 56})
        .sound(1.2f, "ChristmasBells")
        .shot(5.5f, {.from = depot.by("tree", {-6.5f, 1.2f, -5}),
                     .to = depot.by("tree", {-4.6f, 2.6f, -2.4f}),
                     .lookAt = depot.by("tree", {0, 3.4f, 0}),
                     .panTo = depot.by("door.shed", {0, 2.8f, 0}),
                     .fieldOfView = 58})
        .shot(10, {.from = depot.by("worker.1", {-2.6f, 1.6f, 2.4f}),
                   .to = depot.by("worker.1", {-0.5f, 1.5f, 1.9f}),
                   .lookAt = depot.by("worker.1", {0, 1.35f, 0}),
                   .fieldOfView = 46})
        .sound(10.2f, "hypnofx")
        .showDuring(13.5f, 20.5f, santa)
        .place(13.5f, santa, depot.by("waypoint.hall", {0, 0, 3.6f}), 180)
        .walk(13.6f, 17, santa, {depot.by("waypoint.hall", {0, 0, -1.8f})})
        .shot(14, {.from = depot.by("waypoint.hall", {0.7f, 0.5f, -4.6f}),
                   .to = depot.by("waypoint.hall", {0.3f, 1, -4.2f}),
                   .lookAt = face})
        .act(17.1f, santa, "laugh")
        .sound(17.1f, "SantaLaugh")
        .shot(17.1f,
              {.from = {santa, {-0.2f, 1.55f, 1.6f}}, .lookAt = face, .fieldOfView = 42, .zoomTo = 32, .roll = -6})
        .shot(20, {.from = depot.by("start", {1.4f, 1.8f, -1.4f}),
                   .to = depot.by("start", {0, 1.6f, -0.1f}),
                   .lookAt = depot.by("start", {0.6f, 1.45f, 3.4f}),
                   .fieldOfView = 60});
    addCutscene(depot.stage, &GesTimeLine::director, std::move(script),
                {.subtitles = {{1.4f, "Depot/intro1"},
                               {5.8f, "Depot/intro2"},
                               {10.2f, "Depot/intro3"},
                               {14.4f, "Depot/intro4"},
                               {20.1f, "Depot/intro5"}},
                 .music = "CineIntro"});

    // On the first day alone, the mission starts five seconds after control comes back. On other
    // days the handler does nothing. Both lambdas hold their own copy of the game's handle, as
    // they run long after this function has returned.
    depot.stage.game->controlReturned.add([game = depot.stage.christmas] {
        if (game->jugadas == 1)
            game->callLater("StartChristmasMission", kMissionHintDelay, [game] { game->StartChristmasMission(); });
    });
}

// Prepares the cutscene in the shed and ties it to the first use of the shed's door.
void addShedCutscene(const Depot& depot) {
    const Ref<Object> santa = depot.bossDouble;
    const Spot face(santa, {0, 1.8f, 0.15f});
    ParticleEmitter& frost = addEffect(*santa, Effect::Frost, {}, 1.3f);
    // The same double appears in the intro and in the ending, so frost that played on being
    // enabled would show there too. Here it is started by a signal.
    frost.playOnEnable = false;

    Cutscene script(14);
    // The camera stays at the door until 4.2, while the double is placed out in the hall and walks
    // in from 1.1. He reaches the middle at 5.2 and turns to the door. The frost and its sound
    // come at 7.9, 0.3 after the roar begins, and the laugh follows at 8.2. His last walk fills
    // the time from 10.2 to the end at 14, so he is still moving when the script is over.
    script
        // Wherever the real one was on his round, play goes on with him where the cutscene has sent him.
        .signal(Projectionist::kCoverSeconds,
                [mind = depot.bossMind, yard = depot.at("boss").position] { mind->agent->warp(yard); })
        .shot(0, {.from = depot.by("door.shed", {-0.4f, 1.6f, 0.6f}),
                  .to = depot.by("door.shed", {-1.6f, 1.7f, 2.2f}),
                  .lookAt = depot.by("worker.2", {0.8f, 1.3f, 0.6f}),
                  .fieldOfView = 50})
        .showDuring(Projectionist::kCoverSeconds, 14, santa)
        .place(Projectionist::kCoverSeconds, santa, depot.by("waypoint.hall", {6, 0, 0}), -90)
        .walk(1.1f, 5.2f, santa, {depot.by("waypoint.hall")}, "walk", "look around")
        .face(5.2f, santa, depot.by("door.shed"))
        .shot(4.2f, {.from = depot.by("waypoint.hall", {-0.8f, 1.1f, -3.2f}),
                     .to = depot.by("waypoint.hall", {-0.4f, 1.3f, -2.3f}),
                     .lookAt = {santa, {0, 1.5f, 0}},
                     .fieldOfView = 46})
        .act(7.6f, santa, "roar")
        .signal(7.9f, frost, &ParticleEmitter::play)
        .sound(7.9f, "frozen")
        .sound(8.2f, "SantaLaugh")
        .walk(10.2f, 14, santa,
              {depot.by("waypoint.hall", {0.6f, 0, 1}), depot.by("waypoint.hall", {1.4f, 0, 3.4f}),
               depot.by("waypoint.hall", {3.6f, 0, 3.9f})})
        .shot(10.2f, {.from = depot.by("waypoint.hall", {7, 1.3f, 5.2f}), .lookAt = face, .fieldOfView = 44});
    addCutscene(depot.stage, &GesTimeLine::Bodega, std::move(script),
                {.subtitles = {{1.4f, "Depot/shed1"}, {5.4f, "Depot/shed2"}, {9.4f, "Depot/shed3"}}});

    const Ref<GesTimeLine> cinema = depot.stage.cinema;
    // The listener is added under the cinema as its owner and removes itself by the same owner
    // before the cutscene starts, so using the door again does not play it twice. The door's
    // handle is copied here, so it must be set in the depot before this runs.
    depot.shedDoor->ActivationEvent.add(*cinema, [cinema, door = depot.shedDoor] {
        door->ActivationEvent.remove(*cinema);
        cinema->PonCinematica(cutsceneCodes::Warehouse);
    });
    // The event reports the code of whichever cutscene has ended, so the text is tied to this one.
    // It waits for the end and does not cover the subtitles.
    cinema->codeEnded.add([game = depot.stage.game](int code) {
        if (code == cutsceneCodes::Warehouse) game->SacaTexto("Depot/shedOpen");
    });
}

}  // namespace

// Needs the stage, the boss, his double and the shed's door to be in the depot already, since
// their handles are copied into the scripts and listeners here.
void addOpeningCutscenes(Depot& depot) {
    addIntro(depot);
    addShedCutscene(depot);
}

}  // namespace vant
