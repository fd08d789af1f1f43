/*
 * Follows the explosives puzzle through its two counters, barrels armed and nodes smashed. The
 * fixture builds one shared scene, and the tests carry, arm, throw and strike by object name, then
 * compare the puzzle's counts, the hint text and the walking speed. A barrel counts once it is
 * both armed and placed, and a node once it has taken four full blows.
 */
#include "scenes/kit/puzzles/explosives.h"

#include "platform/physics.h"
#include "platform/renderer.h"
#include "player/core/Salud.h"
#include "player/movement/ControlPlayer.h"
#include "puzzles/puzzle_test.h"

namespace vant {
namespace {

class ExplosivesTest : public PuzzleTest {
protected:
    void SetUp() override {
        begin([this] {
            // The puzzle comes first because the barrel and the node are tied to it. There are two
            // detonators so that a second one can be offered to a barrel already armed.
            puzzle = createObject("Puzzle").add<PuzzExplode>();
            barrel = addBarrel(*puzzle, stage.player, {2, 0, 0});
            node = addNode(*puzzle, stage.player, byWall(0, 0, 0.6f));
            addBarrelSpot({-3, 0, 0});
            addDetonator({0, 0, -2});
            addDetonator({1, 0, -2});
            addHammer({-1, 0, -2});
        });
    }

    std::string hint() const { return stage.game->pistas->text; }
    Ref<Object> held() const { return stage.player.interaction->GetCurrentHeldObject(); }

    Ref<PuzzExplode> puzzle;
    Ref<BarrilExplosivo> barrel;
    Ref<BreakForce> node;
};

TEST_F(ExplosivesTest, ABarrelArmedFirstCountsOnceItIsPlacedAndThenStays) {
    // A reference and not a copy, so each check reads the current speed: 2.1 while the barrel is
    // carried and 4 with free hands.
    const float& pace = stage.player.movement->m_WalkSpeedStanding;
    use("BarrelSpot");
    use("Detonator");
    use("Barrel");
    EXPECT_FALSE(held());
    waitForText("Santa/puzmispos", 3.2f);
    // Arming uses up the detonator but doesn't count yet, as the barrel isn't on its spot.
    EXPECT_EQ(puzzle->barrelsComplete, 0);

    use("Barrel");
    EXPECT_EQ(pace, 2.1f);
    throwAt({0, 0, 1});
    EXPECT_EQ(pace, 4);
    stepSeconds(2);
    use("Barrel");
    EXPECT_EQ(pace, 2.1f);
    use("BarrelSpot");
    EXPECT_EQ(pace, 4);
    EXPECT_EQ(hint(), "Barrels armed: 1 of 3. Nodes smashed: 0 of 5.");

    // A placed barrel can't be picked up again, so his hands stay empty.
    use("Barrel");
    EXPECT_FALSE(held());
    use("Detonator");
    use("Barrel");
    EXPECT_TRUE(held()) << "a second detonator must not be used up";
    EXPECT_EQ(puzzle->barrelsComplete, 1);
    EXPECT_LT(distance(barrel->object().position(), Vec3(-3, 0, 0)), 0.01f);
}

TEST_F(ExplosivesTest, OnlyFourBlowsOfTheHammerBreakANode) {
    use("Node");
    EXPECT_TRUE(showsHint("Blast/needHammer"));
    EXPECT_TRUE(hasControl());

    use("Hammer");
    for (int blow = 1; blow <= 3; ++blow) {
        use("Node");
        EXPECT_FALSE(hasControl());
        // Each blow takes control away and gives it back within about three seconds. Only then can
        // the next one be struck.
        waitForControl(3.1f);
        EXPECT_EQ(hint(), fmt::format("Blow {} of 4", blow));
    }
    EXPECT_EQ(puzzle->nodesDestroyed, 0);
    // The position is noted before the last blow, so that the fall of the pieces can be measured
    // afterwards.
    const Vec3 top = node->childRigidbodies.back()->object().position();
    use("Node");
    stepSeconds(6);
    snapshot("wreck");
    EXPECT_EQ(puzzle->nodesDestroyed, 1);
    EXPECT_FALSE(node->nodoEntero->enabled);
    EXPECT_GT(distance(node->childRigidbodies.back()->object().position(), top), 1);
    EXPECT_TRUE(held()->isActive());
}

TEST_F(ExplosivesTest, ACatchBreaksTheBlowOffAndGivesTheHammerBackLater) {
    use("Hammer");
    use("Node");
    // One second is too short for a blow to land, so the catch has to leave the hit count at zero
    // and hide the animated hammer.
    stepSeconds(1);
    BreakForce::RestoreHiddenObjectBeforeDrop();
    stage.game->SecuenDead();
    stage.player.health->TakeDamage(true);
    stepSeconds(4);
    EXPECT_FALSE(node->martilloAnimado->enabled);
    EXPECT_EQ(node->currentHits, 0);

    stage.player.health->MueroRestart();
    waitForControl();
    // The hammer has left his hands and must be picked up again. The next blow then counts as the
    // first.
    use("Hammer");
    use("Node");
    waitForControl(3.1f);
    EXPECT_EQ(node->currentHits, 1);
}

}  // namespace
}  // namespace vant
