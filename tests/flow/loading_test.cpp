/*
 * Tests the timed change of scene, the countdown text and the diagnostic components in a bare
 * world, without a furnished level. Components are added to fresh objects, stepped for some frames
 * or seconds, and judged by their texts, the number of scene loads or the reported errors.
 */
#include <fstream>

#include "flow/diagnostics/BuildIndexTester.h"
#include "flow/diagnostics/Capturas.h"
#include "flow/diagnostics/Fps.h"
#include "flow/diagnostics/Frames.h"
#include "flow/loading/CountdownTimer.h"
#include "flow/loading/LoadScene.h"
#include "platform/scene_loading.h"
#include "platform/ui.h"
#include "support/world_test.h"

namespace vant {

namespace {

using Loading = WorldTest;

TEST_F(Loading, TheNextSceneLoadsOnceAfterTenSecondsOrWhenAsked) {
    int loads = 0;
    registerScene({"Next", [&] { ++loads; }});
    createObject("Timed").add<LoadScene>().escenaName = "Next";
    // Accepts a load between 10 and 10.5 seconds.
    EXPECT_NEAR(secondsUntil([&] { return loads == 1; }), 10.25f, 0.25f);

    auto& asked = createObject("Asked").add<LoadScene>();
    // Keeps the object alive through the load it asks for, so its own ten-second timer could still
    // fire. Stepping 11 seconds then proves that it doesn't load again: one load from before plus
    // one makes two.
    keepAcrossScenes(asked.object());
    asked.escenaName = "Next";
    asked.CargaEscena();
    stepSeconds(11);
    EXPECT_EQ(loads, 2);
}

TEST_F(Loading, TheCountdownShowsEachNumberForItsIntervalAndNeedsAText) {
    auto& text = createObject("Text").add<Text3D>();
    auto& timer = text.object().add<CountdownTimer>();
    timer.tmpText = text;
    timer.interval = 0.5f;
    stepFrames();
    EXPECT_EQ(text.text, "10");
    // Ten steps of half a second lead from 10 to 0.
    EXPECT_NEAR(secondsUntil([&] { return text.text == "0"; }), 5, 0.1f);
    stepSeconds(1);
    EXPECT_EQ(text.text, "0");

    createObject("Bare").add<CountdownTimer>();
    stepFrames();
    expectError("not assigned");
}

using Diagnostics = WorldTest;

TEST_F(Diagnostics, TheCountersShowTheRateThatIsReached) {
    auto& counter = createObject("Counter").add<Label>();
    counter.object().add<Fps>();
    auto& frames = createObject("Frames").add<Frames>();
    frames.misFPS = frames.object().add<Label>();
    frames.memoTx = frames.object().add<Label>();
    stepSeconds(1.2f);
    EXPECT_EQ(counter.text, "FPS: 120");
    EXPECT_EQ(frames.misFPS->text, "FPS: 120.00");
    EXPECT_THAT(frames.memoTx->text,
                testing::MatchesRegex("Memoria Reservada: [0-9.]+ MB\nMemoria Asignada: [0-9.]+ MB"));
}

TEST_F(Diagnostics, ACaptureFolderThatCannotBeMadeIsAnError) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::create_directories(options.dataFolder);
    std::filesystem::current_path(options.dataFolder);
    // A plain file takes the folder's name, so the folder can't be created. The working directory
    // is changed first so that this happens inside the test's data folder, and it is restored
    // before the checks.
    std::ofstream(Capturas::folder) << "a file in the way";
    createObject("Capture").add<Capturas>();
    stepFrames(2);
    std::filesystem::current_path(before);
    expectError("cannot create the folder");
    EXPECT_FLOAT_EQ(frameTime(), 1.0f / 25);
}

TEST_F(Diagnostics, ASceneOutOfPlaceIsAnError) {
    const auto expectIndex = [](int index) {
        createObject("Tester").add<BuildIndexTester>().buildIndexToCheck = index;
    };
    registerScene({"First", [&] { expectIndex(0); }});
    // Scenes are numbered in the order of registration, so Second has index 1 and its tester,
    // which expects 0, must complain.
    registerScene({"Second", [&] { expectIndex(0); }});
    loadScene("First");
    stepFrames(2);
    EXPECT_FALSE(hasUnexpectedErrors());
    loadScene("Second");
    stepFrames(2);
    expectError("buildIndex is '1', not the required index of '0'");
}

}  // namespace

}  // namespace vant
