/*
 * Stages the opening cutscene: a sweep over the floor, a worker at his desk, the boss walking up
 * and laughing, and the nap room where the player wakes. Camera spots are worked out from the
 * open-plan room and from markers, and those for the face hang on the boss's double. The finished
 * script goes to addCutscene() with its subtitles and music. In a story challenge it is built all
 * the same, and only flagged to be skipped.
 */
#include "common/preference_keys.h"
#include "flow/game/GameGestor.h"
#include "platform/preferences.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/stage/cutscenes.h"
#include "scenes/office/office_scene.h"

namespace vant {

void addIntro(Office& office) {
    // Multiplying by (1, 0, 1) keeps the room's middle but drops its height: (4, 1.5, -2) becomes
    // (4, 0, -2). The shots thus count on a floor at height 0.
    const Vec3 floor = office.level.roomBounds("open-plan").center() * Vec3(1, 0, 1);
    const auto onFloor = [&](float x, float y, float z) { return Spot(floor + Vec3(x, y, z)); };
    const auto by = [&](std::string_view marker, Vec3 offset) { return Spot(office.at(marker, offset).position); };
    // The workers must have been added by now, since the entry at 1 names the desk that two shots
    // are built round.
    const std::string seat = office.workers.at(1).desk + ".seat";

    // The real boss waits in his office, so a double walks the floor. Day 1 takes him away.
    Object& boss = placeObject("BossDouble", floor + Vec3(0, 0, 7.4f));
    addFigure(boss, Character::OfficeBoss);
    office.stage.game->batery = boss;
    // Tied to the double and not to the floor, so the camera keeps his face in view as he walks.
    const Spot face(boss, {0, 1.85f, 0.15f});

    // Times are seconds from the start and depend on each other. The double goes from z 7.4 to 1.6
    // between 10 and 14.6, and the laugh, its sound and its shot all start at 14.7, so moving one
    // means moving the rest, and the subtitles below too.
    Cutscene script(23);
    script
        .shot(0, {.from = onFloor(7.6f, 2.3f, 0.3f),
                  .to = onFloor(3, 1.9f, -0.4f),
                  .lookAt = onFloor(-2, 1.4f, -1.2f),
                  .fieldOfView = 58})
        .shot(5.5f, {.from = by(seat, {0.75f, 1.45f, -0.9f}),
                     .to = by(seat, {0.42f, 1.35f, -0.25f}),
                     .lookAt = by(seat, {0, 1.1f, 0.85f})})
        .sound(5.5f, "hypnofx")
        .shot(8, {.from = by(seat, {0.55f, 1.2f, 0.75f}),
                  .lookAt = by(seat, {0, 1.25f, 0.1f}),
                  .fieldOfView = 44,
                  .zoomTo = 34})
        .walk(10, 14.6f, boss, {onFloor(0, 0, 1.6f)})
        .shot(10.5f, {.from = onFloor(0.5f, 0.8f, -1.2f), .to = onFloor(0.25f, 1.2f, -0.4f), .lookAt = face})
        .act(14.7f, boss, "laugh")
        .sound(14.7f, "BossLaugh", boss)
        .shot(14.7f, {.from = {boss, {0.15f, 1.55f, 1.5f}}, .lookAt = face, .fieldOfView = 42, .zoomTo = 32, .roll = 6})
        // From the sofa's end of the nap room, over where he wakes, to his eyes.
        .shot(17.5f, {.from = by("start", {-1.7f, 1.9f, -1.0f}),
                      .to = by("start", {0, 1.55f, -0.15f}),
                      .lookAt = by("start", {0, 1.45f, 3.4f}),
                      .fieldOfView = 60})
        .hide(17.5f, boss);
    addCutscene(office.stage, &GesTimeLine::director, std::move(script),
                {.subtitles = {{1.4f, "Office/intro1"},
                               {5.7f, "Office/intro2"},
                               {10.7f, "Office/intro3"},
                               {17.6f, "Office/intro4"}},
                 .music = "CineIntro"});
    // A challenger knows how the story begins, and his clock runs from the first frame.
    if (office.isStory() && prefs::getInt(prefKeys::Reto) == 1) office.stage.cinema->saltaCine = true;
}

}  // namespace vant
