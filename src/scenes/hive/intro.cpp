/*
 * Scripts the opening cutscene as four camera shots, of the hall, the boss, the coded door and the
 * player's start, and registers it as the stage's director with subtitles and music.
 */
#include "scenes/hive/hive_scene.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {

void addIntro(Hive& hive) {
    // Offsets are in the marker's own axes, so the shots turn with the level's markers.
    const auto inHall = [&](float x, float y, float z) { return hive.by("hall-centre", {x, y, z}); };
    Cutscene script(23);
    // The last shot ends 1.6 above the start marker, where buildHive places the player.
    script
        .shot(
            0,
            {.from = inHall(6.2f, 2.3f, -0.4f), .to = inHall(1, 3.4f, 0), .lookAt = inHall(9, 3, 0), .fieldOfView = 58})
        .sound(1, "hypnofx")
        .shot(6.5f, {.from = hive.by("boss", {0.8f, 1.5f, 6}),
                     .to = hive.by("boss", {0.5f, 1, 2.8f}),
                     .lookAt = hive.by("boss", {0, 1, 0}),
                     .roll = 4})
        .sound(8.5f, "DarkGrowl")
        .shot(11.5f, {.from = hive.by("door.code", {0.4f, 1.7f, 2.2f}),
                      .to = hive.by("door.code", {-0.4f, 1.5f, 8}),
                      .lookAt = hive.by("door.code", {0, 1.4f, 0})})
        .shot(16.5f, {.from = hive.by("start", {-1.7f, 0.85f, -0.6f}),
                      .via = hive.by("start", {-1.2f, 1.3f, -0.2f}),
                      .to = hive.by("start", {0, 1.6f, 0}),
                      .lookAt = hive.by("start", {-0.5f, 2.7f, 1}),
                      .panTo = hive.by("start", {0.2f, 1.5f, 3.6f}),
                      .fieldOfView = 60})
        .sound(17, "Cloth");
    // The last three subtitles come 0.2 after their cuts, as 6.7 after 6.5, so moving a shot means
    // moving its subtitle and sounds too.
    addCutscene(
        hive.stage, &GesTimeLine::director, std::move(script),
        {.subtitles = {{1.4f, "Hive/intro1"}, {6.7f, "Hive/intro2"}, {11.7f, "Hive/intro3"}, {16.7f, "Hive/intro4"}},
         .music = "CineIntro"});
}

}  // namespace vant
