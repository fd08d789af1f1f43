/*
 * Tests the Simon box, which shows a sequence of four buttons and opens a shutter when it is
 * copied. The first test plays by looking at the buttons and pressing them; the second calls the
 * box directly, to time the display on each difficulty. Both wait for animatingSequence to end
 * before copying, because presses during the display don't count.
 */
#include "common/preference_keys.h"
#include "platform/audio.h"
#include "platform/preferences.h"
#include "puzzles/hive/BtnSetting.h"
#include "puzzles/puzzle_test.h"
#include "scenes/kit/puzzles/simon_box.h"

namespace vant {
namespace {

constexpr Vec3 kDoorway{3, 0, 2};

PuzzSimon& addBox() { return addSimonBox("Box", byWall(0, 1.4f), kDoorway, {1.8f, 2.3f}); }
// Casts a line through the doorway, 1 m up and from half a metre on one side to half a metre on
// the other. A hit means that the shutter fills it.
bool isShutterDown() { return castLine(kDoorway + Vec3(0, 1, -0.5f), kDoorway + Vec3(0, 1, 0.5f)).has_value(); }

TEST_P(PuzzleOnEachDevice, AWrongCopyLocksTheSimonBoxForAWhileAndARightOneRaisesItsShutter) {
    Ref<PuzzSimon> box;
    begin([&] { box = addBox(); });
    // From here a thumb that turns the view lands beside the box.
    walkTo(Vec3(0, 0, kWallZ - 1.9f), 0.1f);
    const auto push = [&](int id) {
        face(box->buttons[id]->object().position());
        press(Verb::Use);
    };
    const auto waitForDisplay = [&] { waitUntil("the last flash", [&] { return !box->animatingSequence; }); };

    // The first press starts the game and isn't part of the copy.
    push(0);
    ASSERT_TRUE(box->playing);
    push(1);
    EXPECT_THAT(box->userSequence, testing::IsEmpty()) << "pressed during the display";
    waitForDisplay();
    // Loops over a copy, since the box may change its sequence while the presses go on. (id + 1) %
    // 4 differs from id for each button, and 3 wraps round to 0.
    for (const int id : std::vector(box->simonSequence)) push((id + 1) % 4);
    ASSERT_TRUE(stepUntil([&] { return box->buttons[0]->busy; }, 1.1f));
    EXPECT_EQ(audio::timesPlayed("error"), 2);
    // The buttons stay busy for about 3.2 seconds, and a new display starts by itself about 1.3
    // seconds later, without another press.
    EXPECT_NEAR(secondsUntil([&] { return !box->buttons[0]->busy; }), 3.2f, 0.1f);
    EXPECT_NEAR(secondsUntil([&] { return box->animatingSequence; }), 1.3f, 0.1f);
    EXPECT_TRUE(isShutterDown());

    waitForDisplay();
    for (const int id : std::vector(box->simonSequence)) push(id);
    stepSeconds(2);
    EXPECT_FALSE(isShutterDown());

    // The reset closes the shutter and makes the solved box playable again, so one push starts a
    // new display.
    box->ResetDoors();
    stepSeconds(1);
    EXPECT_TRUE(isShutterDown());
    push(0);
    EXPECT_TRUE(box->animatingSequence);
}

TEST_F(PuzzleTest, SimonFlashesFasterWithDifficultyAndAFifthPressSpoilsARightCopy) {
    const std::array stepSecondsByDifficulty{1.1f, 0.9f, 0.6f, 0.3f};
    begin([] {});
    for (int difficulty = 0; difficulty < int(stepSecondsByDifficulty.size()); ++difficulty) {
        // The difficulty is set before the box is made, so the box has it whether it reads it on
        // creation or on start.
        prefs::setInt(prefKeys::Dificil, difficulty);
        PuzzSimon& box = addBox();
        box.IniciaDoor();
        EXPECT_THAT(box.simonSequence, testing::AllOf(testing::SizeIs(4), testing::Each(testing::AnyOf(0, 1, 2, 3))));
        // Four flashes at the step for this difficulty: 4 * 1.1 = 4.4 seconds on the first and 4 *
        // 0.3 = 1.2 on the last.
        EXPECT_NEAR(secondsUntil([&] { return !box.animatingSequence; }), 4 * stepSecondsByDifficulty[difficulty],
                    0.2f);

        for (const int id : box.simonSequence) box.AddToUserSequence(id);
        // The first four entries are right. The fifth comes before the box has judged them and
        // turns the copy into a wrong one.
        box.AddToUserSequence(0);
        stepSeconds(1.1f);
        EXPECT_TRUE(box.buttons[0]->busy);
        EXPECT_FALSE(box.tomaEmble);
    }
}

}  // namespace
}  // namespace vant
