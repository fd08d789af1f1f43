/*
 * Plays the vacuum puzzle from the catch game, through the ride, to the doors that a lock frees.
 * The tests build the same room with addLaundry, keep a reference to its game or its locks, and
 * mix real input with direct calls on them, so that the ride can begin without the catch game
 * being won first.
 */
#include "scenes/kit/puzzles/vacuum.h"

#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/text_3d.h"
#include "player/core/TarniPlayer.h"
#include "puzzles/puzzle_test.h"
#include "scenes/kit/items/usables.h"

namespace vant {
namespace {

/// The bays lie in a row behind the player, open towards him.
Vec3 lockPlace(int number) { return {4 * float(number - 1), 0, -8}; }

PuzzRoomBa& addLaundry(const LevelStage& stage) {
    const CatchGame arcade = addCatchGame(stage, byWall(0, 0, 0.5f), {0, 0, -3});
    arcade.game.coliderAlfombra = createObject("Carpet");
    const auto bay = [](int number) {
        return LockBay{
            lockPlace(number), lockPlace(number) + kForward * 1.5f, {1.6f, 2.2f}, byWall(float(2 + number), 1.5f)};
    };
    PuzzRoomBa& locks = addVacuumLocks(stage, arcade, {bay(0), bay(1), bay(2)}, byWall(-2, 1.4f));
    // Tops both lists up to six doors and leaves those already there alone. The lock test indexes
    // doors 0 to 5 in either list, so fewer would put it out of range.
    for (auto* doors : {&locks.SpecialDoors, &locks.PlayerDoors}) {
        while (doors->size() < 6)
            doors->emplace_back(addUsable({9, 1, 0}, Vec3(1), {.needs = eInventoryItems::SIEMPREBLOCK}));
    }
    return locks;
}

TEST_P(PuzzleOnEachDevice, MissesCostPointsAndTheCatchGameCanBeLeftAndPlayedAgain) {
    Ref<GestorMiniGame> game;
    begin([&] { game = addLaundry(stage).mGesMin; });
    use("Arcade");
    EXPECT_FALSE(hasControl());
    // The score has to leave zero first, since a miss at 0% takes nothing away. If more catches
    // follow the reading, the second wait lasts until misses have brought the score below it.
    waitUntil("a lucky catch", [&] { return game->porcentaje > 0; });
    const float score = game->porcentaje;
    waitUntil("a miss", [&] { return game->porcentaje < score; });

    choose("CatchQuit");
    stepSeconds(2);
    EXPECT_TRUE(hasControl());
    EXPECT_FALSE(findObject("Drop"));
    use("Arcade");
    EXPECT_EQ(game->txtDone->text, "0%");
}

TEST_F(PuzzleTest, TheCatcherObeysTheArrowsBeforeTheKeysAndTheRideTakesMoreThanAHundredPercent) {
    Ref<GestorMiniGame> game;
    begin([&] { game = addLaundry(stage).mGesMin; });
    use("Arcade");
    const Ref<Object> catcher = findObject("Catcher");
    hands::hold(Key::Right);
    hands::hold(Key::Left);
    const float held = catcher->position().x;
    hands::hold(Key::D);
    stepSeconds(0.3f);
    EXPECT_NEAR(catcher->position().x, held, 0.01f);
    // Two opposite arrows cancel out and D changes nothing. With Right gone, Left wins although D
    // is still held, which takes the catcher to the left edge.
    hands::release(Key::Right);
    stepSeconds(1.5f);
    EXPECT_NEAR(catcher->position().x, -2.2f, 0.05f) << "at the field's edge";

    game->Escapado();
    EXPECT_EQ(game->porcentaje, 0);
    // Two catches of 50 make exactly 100, which still allows the ride; the third goes past it and
    // does not.
    game->mGameSet.pointCapture = 50;
    game->Capturado();
    game->Capturado();
    EXPECT_TRUE(game->puedoSacar);
    game->Capturado();
    EXPECT_FALSE(game->puedoSacar);
}

TEST_F(PuzzleTest, ALockOpensAfterTwoHundredStillFramesAndFreesItsOwnDoorsAndDigits) {
    Ref<PuzzRoomBa> locks;
    begin([&] { locks = addLaundry(stage); });
    EXPECT_THAT(locks->numOk, testing::AllOf(testing::Ge(100000), testing::Lt(999999)));
    locks->mGesMin->ControlRobot();
    waitUntil("the ride", [&] { return locks->mGesMin->cnImgRobot->isActive(); });
    press(Verb::Crouch);
    EXPECT_TRUE(TarniPlayer::Instance->sentado) << "a vacuum cannot stand up";

    walkTo(lockPlace(1));
    stepSeconds(2);
    EXPECT_GT(locks->sliderImg->fillAmount(), 0.2f);
    controller().move({1, 0}, false);
    stepFrames(3);
    EXPECT_EQ(locks->sliderImg->fillAmount(), 0);
    controller().letGo();
    // Starts the count at the first frame that fills the slider: 1 + 198 is one short of 200, and
    // three more go past it.
    ASSERT_TRUE(stepUntil([&] { return locks->sliderImg->fillAmount() > 0; }, 1));
    stepFrames(198);
    EXPECT_EQ(locks->numCodesUnlock, 0);
    stepFrames(3);
    EXPECT_EQ(locks->numCodesUnlock, 1);

    // The middle bay shows the third and fourth of the six digits: 123456 would give "34".
    EXPECT_EQ(locks->textCircle->text, std::to_string(locks->numOk).substr(2, 2));
    EXPECT_EQ(locks->textRombo2->text + locks->textDiaman2->text, "");
    // This lock frees the last two doors of both lists, 4 and 5.
    for (int door = 0; door < 6; ++door) {
        EXPECT_EQ(locks->PlayerDoors[door]->RequireInventoryItem(), door < 4) << door;
        EXPECT_EQ(locks->SpecialDoors[door]->RequireInventoryItem(), door < 4) << door;
    }

    locks->UnLockDor();
    locks->mGesMin->FinControlRomba();
    EXPECT_EQ(locks->numCodesUnlock, 1) << "an open lock counts once";
    EXPECT_FALSE(locks->defensa1->isActive());
    EXPECT_TRUE(locks->defensa2->isActive() && locks->defensa3->isActive());
}

}  // namespace
}  // namespace vant
