// The virus is in the server: the spirals go out, the lights fail and the staff run for the street.

#include "common/switching.h"
#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "puzzles/codes/CogePassword.h"
#include "puzzles/lightmaps/Manager.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/stage/cutscenes.h"
#include "scenes/kit/stage/light_states.h"
#include "scenes/office/Lockdown.h"
#include "scenes/office/office_scene.h"
#include "scenes/office/stand_in.h"

namespace vant {

namespace {

// When each scene begins, and the end.
constexpr float kFloorScene = 4.5f, kBossScene = 13, kExitScene = 16.5f, kLength = 24.2f;

// The first shot holds from 0 to 4.5 s. Sparks and smoke sit on one object, so a single show cue
// at 1.8 s brings up both, in time with the first sound.
void filmServer(const Office& office, Cutscene& script) {
    Object& sparks = placeObject("ServerSparks", office.at("server", {0.2f, 0.45f, 0.05f}));
    addEffect(sparks, Effect::Sparks);
    addEffect(sparks, Effect::Smoke, {}, 0.5f);
    // It starts inactive because the set is built before the film is played; otherwise the server
    // would smoke during normal play.
    sparks.setActive(false);
    script
        .shot(0, {.from = office.spot("server", {0.35f, 0.1f, 0.6f}),
                  .to = office.spot("server", {1, 0.3f, 2.4f}),
                  .lookAt = office.spot("server"),
                  .panTo = office.spot("server", {0, 0.5f, 0})})
        .show(1.8f, sparks)
        .sound(1.8f, "Sparks")
        .sound(3.2f, "shock");
}

// Three shots share this scene: they cut in at 4.5, 6.7 and 9.3 s. The first two are placed around
// one worker's seat, the last around the middle of the open-plan floor.
void filmFloor(const Office& office, Cutscene& script) {
    // The second worker in the list is the one filmed, so the office needs at least two, and the
    // level needs a marker named after that worker's desk with ".seat" added.
    const std::string seat = office.workers.at(1).desk + ".seat";
    const Vec3 floor = flat(office.level.roomBounds("open-plan").center());
    // This comes to 10.5 s, 1.2 s into the wide shot, so the camera already looks across the room
    // when the light states, the beams and the sound change together.
    const float lightsFail = kFloorScene + 6;
    // The list of light beams is copied into its cue while the script is being built. Beams added
    // to the office afterwards would stay lit, so addLightBeams has to come before this.
    script
        .shot(kFloorScene, {.from = office.spot(seat, {0.8f, 1.45f, -0.8f}),
                            .to = office.spot(seat, {0.6f, 1.4f, -0.5f}),
                            .lookAt = office.spot(seat, {0, 1.1f, 0.85f})})
        .signal(kFloorScene + 1.3f, office.stage.game, &GameGestor::QuitoSpiral)
        .sound(kFloorScene + 1.3f, "w10off")
        .shot(kFloorScene + 2.2f, {.from = office.spot(seat, {0.95f, 1.3f, 0.7f}),
                                   .lookAt = office.spot(seat, {0, 1.2f, 0}),
                                   .panTo = office.spot(seat, {0, 1.5f, 0}),
                                   .fieldOfView = 54})
        .sound(kFloorScene + 2.8f, "Mumble")
        .shot(kFloorScene + 4.8f, {.from = floor + Vec3(-1, 2, -0.6f),
                                   .to = floor + Vec3(0.6f, 2.2f, 0.2f),
                                   .lookAt = floor + Vec3(-5, 1.2f, 0),
                                   .fieldOfView = 58})
        .signal(lightsFail, addLightStates(office.level), &Manager::NextState)
        .signal(lightsFail, [beams = office.lightBeams] { setAllActive(beams, false); })
        .sound(lightsFail, "PowerDown")
        .sound(lightsFail + 0.7f, "AlarmShort");
}

// The double is given the bounds of this scene, 13 to 16.5 s. The camera spots are offsets from
// the double itself, so moving the "alarm-boss" marker moves the framing with it.
void filmBoss(const Office& office, Cutscene& script) {
    Object& boss = addBossDouble(office, script, kBossScene, kExitScene, office.at("alarm-boss"));
    script
        .shot(kBossScene, {.from = {boss, {0.5f, 1.1f, 2.6f}},
                           .to = {boss, {0.2f, 1.3f, 1.6f}},
                           .lookAt = {boss, {0, 1.7f, 0}},
                           .roll = -7,
                           .shake = 0.6f})
        .act(kBossScene + 0.3f, boss, "roar")
        .sound(kBossScene + 0.7f, "BossAlert");
}

// The cues here start at 15.7 s, while the boss is still on screen, so changing kExitScene also
// shifts what happens behind the previous shot.
void filmExit(const Office& office, Cutscene& script) {
    constexpr float kRunSeconds = 5, kGapSeconds = 0.17f;
    // They are under way before the camera finds them.
    const float start = kExitScene - 0.8f, end = kLength - 0.2f;
    // The door's keys count from 16.5 s: it is open by 0.4, held until 4.6 and shut at 5, which is
    // 21.5 s and the moment of "DoorMetal". Change one and the other must follow. The clip itself
    // lasts 7.5 s, longer than its last key.
    script
        .shot(kExitScene, {.from = office.spot("door.front", {-2.6f, 1.3f, 1.6f}),
                           .lookAt = office.spot("door.front", {0, 1.2f, 7}),
                           .panTo = office.spot("door.front", {0, 1.2f, 1}),
                           .fieldOfView = 58})
        .signal(start, office.stage.game, &GameGestor::Correr)
        .hide(kExitScene, office.stage.game->blockSalida)
        .sound(kExitScene + 0.4f, "Scream")
        .animate(kExitScene, office.doors.at("front").door.object(),
                 Clip("Burst", end - kExitScene)
                     .turn("", {{0, {}}, {0.4f, {0, 100, 0}}, {4.6f, {0, 100, 0}}, {5, {}, Ease::In}}))
        .sound(kExitScene, "DoorOpen")
        .shot(kExitScene + 2, {.from = office.spot("door.front", {2.2f, 1, -7}),
                               .to = office.spot("door.front", {1.4f, 1.4f, -6}),
                               .lookAt = office.spot("door.front", {0, 1.6f, 0})})
        .sound(kExitScene + 5, "DoorMetal");

    // Workers and markers are paired by index. The level needs at least as many "worker-exit"
    // markers as there are workers, or at() throws; spare markers go unused.
    const std::vector<Placement> starts = office.allAt("worker-exit");
    for (size_t i = 0; i < office.workers.size(); ++i) {
        // Worker 0 sets off at 15.75 s and worker 1 at 15.92 s, and each runs for 5 s. Index 21
        // would arrive at 24.32 s, after the film's 24.2 s, so a larger staff needs a smaller gap.
        const float side = i % 2 ? 1.0f : -1.0f, setsOff = start + kGapSeconds * float(i) + 0.05f;
        // Even indices keep to one side of the doorway and odd ones to the other, 0.3 off its
        // middle, then turn 7 outwards. The end points lie 0.3 further out for each index, so the
        // runners don't finish on one spot.
        script.move(setsOff, setsOff + kRunSeconds, office.workers[i].root,
                    {starts.at(i).position, office.spot("door.front", {0.3f * side, 0, 1}),
                     office.spot("door.front", {0.3f * side, 0.06f, -1.8f}),
                     office.spot("door.front", {7 * side, 0, -8 - 0.3f * float(i)})});
    }
}

}  // namespace

// Everything is prepared at set-up and plays only once the terminal's event fires. The four film
// functions write into one script at absolute times. The terminal, the workers and the front door
// must be in the office already.
void addLiberation(Office& office) {
    const Ref<GameGestor> game = office.stage.game;
    Cutscene script(kLength);
    filmServer(office, script);
    filmFloor(office, script);
    filmBoss(office, script);
    filmExit(office, script);
    // The script is moved away here, so further cues have to be added above this call.
    addCutscene(office.stage, &GesTimeLine::videoDorn, std::move(script),
                {.subtitles = {{1.3f, "virusOK"},
                               {kFloorScene + 2.4f, "Office/liberation1"},
                               {kFloorScene + 6, ""},
                               {kBossScene + 0.5f, "Office/liberation2"},
                               {kExitScene, "Office/liberation3"},
                               {kExitScene + 3.2f, "Office/liberation4"}},
                 .ending =
                     [game, lockdown = office.lockdown] {
                         // The closing steps wait for the ending so that the lockdown holds during
                         // the film. The callback keeps its own game and lockdown references and
                         // doesn't depend on the office argument.
                         game->FinLiberar();
                         music::triggerClip("Playing");
                         lockdown->lift();
                     },
                 .music = "CineMaticBSO"});
    // Both listeners hang on the same event: the game's general cutscene call is added first, then
    // the call that plays this film.
    office.terminal->stickInfected.add(game, &GameGestor::ComunCine);
    office.terminal->stickInfected.add(office.stage.cinema, &GesTimeLine::PlayDorn);
}

}  // namespace vant
