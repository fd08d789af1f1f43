#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/stage/cutscenes.h"
#include "scenes/office/missions/missions.h"

namespace vant {
namespace {

constexpr Vec3 kLordsFace{0, 1.85f, 0.1f};

void addOpening(const Office& office, Object& lord) {
    const Spot face(lord, kLordsFace);

    Cutscene script(23);
    // He is shown until 10 s although the camera leaves him at 9.5 s, so he never vanishes in
    // view.
    script.showDuring(0, 10, lord)
        .shot(0, {.from = office.spot("lord", {0, 2.6f, 6.6f}),
                  .to = office.spot("lord", {0.3f, 1.3f, 3.2f}),
                  .lookAt = face})
        .walk(1, 3.6f, lord, {office.spot("lord", {0, 0, -1}), office.spot("lord", {0, 0, 0.6f})})
        .act(3.8f, lord, "talk")
        .shot(5.5f, {.from = {lord, {0.5f, 1.4f, 1.8f}}, .lookAt = face, .fieldOfView = 42, .zoomTo = 32, .roll = -5})
        .act(6, lord, "laugh")
        .sound(6, "LordAlert", lord)
        .shot(9.5f, {.from = office.spot("lord-machine", {-2.2f, 0.8f, 3.2f}),
                     .to = office.spot("lord-machine", {0.6f, 1.5f, 3.4f}),
                     .lookAt = office.spot("lord-machine", {0, 1.6f, 0})})
        .sound(9.5f, "hypnofx")
        .shot(14, {.from = office.spot("teleport.office", {1.4f, 1.2f, 3.8f}),
                   .to = office.spot("teleport.office", {0.2f, 1.5f, 3}),
                   .lookAt = office.spot("teleport.office", {0, 1.3f, 0})})
        .sound(14, "electricOn")
        .shot(17.5f, {.from = office.spot("clock.2", {0.8f, -0.1f, 2.6f}),
                      .to = office.spot("clock.2", {0.1f, 0, 1.2f}),
                      .lookAt = office.spot("clock.2")});
    // The ticks fall one second apart inside the clock shot, which begins at 17.5 s.
    for (const float tick : {18.0f, 19.0f, 20.0f, 21.0f}) script.sound(tick, "ClockTick");
    addCutscene(office.stage, &GesTimeLine::nMision2, std::move(script),
                {.subtitles = {{0.8f, "Missions/lord/intro1"},
                               {5.7f, "Missions/lord/intro2"},
                               {9.7f, "Missions/lord/intro3"},
                               {14.2f, "Missions/lord/intro4"},
                               {17.7f, "Missions/lord/intro5"}}});
}

/// Every screen of the floor goes dark, and those who sat before them get up.
void freeWorkers(const Office& office, Cutscene& script, float from) {
    // The lighting and the beams change at one moment, while the workers follow in turn.
    script.signal(from, [level = Ref(office.level)] { level->setLighting("alarm"); });
    for (const Ref<Object>& beam : office.lightBeams) script.hide(from, beam);
    for (const OfficeWorker& worker : office.workers) {
        // Each worker loses spiral and trance first and rises 0.9 s later. With a start of 17.2 s,
        // the first stands up at 18.1 s and the second at 18.3 s. The start time is a copy, so
        // advancing it doesn't affect the caller.
        script.hide(from, worker.spiral).hide(from, worker.figure.trance).act(from + 0.9f, worker.root, "stand up");
        from += 0.2f;
    }
}

void addEnding(const Office& office, Object& lord) {
    const auto byPanel = [&](float x, float y, float z) { return office.spot("lord-panel", {x, y, z}); };
    const Spot face(lord, kLordsFace);
    const Vec3 floor = office.spot("secretary-stop.floor");
    const GestorIA& director = *office.stage.director;

    Cutscene script(25);
    // The real lord and boss are hidden at once, or the lord could be seen twice. Both are
    // dereferenced while the script is built, which is why addLordMission adds the cutscenes last.
    script.hide(0, director.Lord->object())
        .hide(0, director.Boss->object())
        .shot(0, {.from = byPanel(0.1f, 1.4f, 1.9f), .to = byPanel(0, 1.38f, 1.05f), .lookAt = byPanel(0, 1.35f, 0)})
        .sound(0.8f, "Notification")
        .show(4.5f, lord)
        .walk(4.5f, 7, lord, {byPanel(2.6f, 0, 4.5f), byPanel(-0.2f, 0, 4.2f), byPanel(-1.6f, 0, 4.4f)}, "run")
        .shot(4.5f, {.from = byPanel(0.2f, 1.5f, 7.6f),
                     .to = byPanel(0.7f, 1.4f, 6.6f),
                     .lookAt = face,
                     .panTo = office.spot("lord-machine", {0, 1.4f, 1})})
        .act(7.2f, lord, "startle")
        .sound(7.2f, "Sparks")
        .walk(9, 11, lord, {byPanel(-0.4f, 0, 2.6f), byPanel(-0.15f, 0, 1.8f)})
        .shot(9.6f, {.from = byPanel(-0.3f, 1.6f, 0.1f), .lookAt = {lord, kUp * 1.6f}, .fieldOfView = 52, .zoomTo = 42})
        .face(11, lord, byPanel(0, 0, 0), 0.3f)
        .act(11.4f, lord, "roar")
        .sound(11.6f, "LordAlert")
        .act(14, lord, "cower", 0.6f)
        .shot(16, {.from = floor + Vec3(7.5f, 2.3f, 0),
                   .to = floor + Vec3(3.6f, 2, 0.4f),
                   .lookAt = floor + Vec3(-2, 0.8f, -1),
                   .fieldOfView = 62})
        .sound(17.2f, "PowerDown")
        .sound(20, "yeah1");
    // The time matches the "PowerDown" sound and falls 1.2 s into the wide shot of the floor, so
    // the workers are in view as they wake.
    freeWorkers(office, script, 17.2f);
    // The mission is finished from the film's ending callback and not by a cue on the timeline.
    addCutscene(office.stage, &GesTimeLine::FinM2, std::move(script),
                {.subtitles = {{0.8f, "panelFina2"},
                               {5.4f, "Missions/lord/end1"},
                               {10.8f, "Missions/lord/end2"},
                               {16.4f, "Missions/lord/end3"}},
                 .ending = calls(office.stage.cinema, &GesTimeLine::FinMision2),
                 .music = "Victory"});
}

}  // namespace

void addLordCutscenes(const Office& office) {
    // The real one is hidden until the opening has ended, and may be anywhere when the ending begins.
    Object& lord = placeObject("LordDouble", office.at("lord", kBack));
    addFigure(lord, Character::Lord);
    // Without this he would stand by his throne outside the films; each script switches him on for
    // itself.
    lord.setActive(false);
    addOpening(office, lord);
    addEnding(office, lord);
}

}  // namespace vant
