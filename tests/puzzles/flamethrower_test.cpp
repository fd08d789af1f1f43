/*
 * Tries the flamethrower on its own limits and on whatever it can burn: walls, ice, burnable
 * objects and a van. The fixture puts the weapon in the player's hands, and its helpers turn him
 * towards a point and hold the flame for a given time. H lights the flame and puts it out again,
 * so a test has to keep track of whether it is burning. Heat carries over between shots, and a
 * test that fires for long must stay within it.
 */
#include "scenes/kit/puzzles/flamethrower.h"

#include "platform/physics.h"
#include "platform/renderer.h"
#include "player/camera/CamController.h"
#include "puzzles/christmas/CarExploder.h"
#include "puzzles/puzzle_test.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/puzzles/burnables.h"
#include "support/player_input.h"

namespace vant {
namespace {

class FlamethrowerTest : public PuzzleTest {
protected:
    // The weapon is built before the extra furniture, and both go up inside begin, before the
    // player picks it up.
    void arm(const std::function<void()>& furnish = [] {}) {
        begin([this, furnish] {
            weapon = addFlamethrower(stage, {0, 0.8f, 1});
            furnish();
        });
        use("Flamethrower");
        stepFrames(2);
    }

    void fire(float seconds) {
        hands::press(Key::H);
        stepSeconds(seconds);
        // Overheating puts the flame out by itself. Since H is a toggle, the second press is made
        // only while the weapon still burns.
        if (weapon->isInUse) hands::press(Key::H);
    }

    void fireAt(Vec3 point, float seconds = 0.1f) {
        face(point);
        fire(seconds);
    }

    Ref<Lanzallamas> weapon;
};

TEST_F(FlamethrowerTest, FiveSecondsOfHeatLockItForFifteenEvenOnTheFloor) {
    arm();
    // Three of the five seconds are spent, which leaves two. Three seconds of rest give back about
    // one, so roughly three remain. A burst of 2.6 leaves some 0.4, still usable, and the next
    // burst runs out and locks the weapon.
    fire(3);
    stepSeconds(3);
    EXPECT_NEAR(weapon->GetRemainingUseTime(), 3, 0.15f);
    fire(2.6f);
    EXPECT_TRUE(weapon->CanUse());
    fire(1);
    ASSERT_TRUE(weapon->IsOverheated());
    EXPECT_FALSE(weapon->llamas->isActive());
    hands::press(Key::H);
    EXPECT_FALSE(weapon->isInUse);

    throwAt({0, 0, 2.5f});
    // The lock also runs down on the floor. It still holds after these 13 seconds, and two more
    // bring back the full five.
    stepSeconds(13);
    EXPECT_TRUE(weapon->IsOverheated());
    stepSeconds(2);
    EXPECT_EQ(weapon->GetRemainingUseTime(), 5);
    use("Flamethrower");
    choose("Flame");
    EXPECT_TRUE(weapon->isInUse);
}

TEST_F(FlamethrowerTest, ItBurnsOnlyInTheHandsOfAPlayerWhoIsFreeToAct) {
    begin([this] { weapon = addFlamethrower(stage, {0, 0.8f, 1}); });
    // Checks three things: a flame already burning has gone out, H doesn't light it and the choice
    // isn't offered.
    const auto expectCold = [this](const char* when) {
        stepFrames(2);
        EXPECT_FALSE(weapon->isInUse) << when;
        hands::press(Key::H);
        EXPECT_FALSE(weapon->isInUse) << when;
        EXPECT_FALSE(canChoose("Flame")) << when;
    };
    expectCold("before it is found");

    use("Flamethrower");
    choose("Flame");
    press(Verb::Menu);
    expectCold("in the menu");
    press(Verb::Menu);
    // Lighting it again after each obstacle shows that the refusal ended with it, and gives the
    // next obstacle a live flame to put out.
    choose("Flame");
    stage.game->NoMiraNoMueve();
    expectCold("while he is held");
    stage.game->SiMiraSiMueve();
    choose("Flame");
    ASSERT_TRUE(weapon->isInUse);
    throwAt({0, 0, 2.5f});
    expectCold("on the floor");
}

TEST_F(FlamethrowerTest, ScorchMarksKeepTheirDistanceAreRecycledAndFade) {
    arm([] {
        // Three blocks, each two wide, stand side by side as one wall with its front at z = 3.4.
        // They remain separate surfaces, which matters for the delay between marks.
        for (const float x : {-2, 0, 2}) addBlock({x, 1.5f, 3.5f}, {2, 3, 0.2f}).tag = "Wood";
        addBlock({-3, 1.5f, 0}, {0.2f, 3, 2}).tag = "Metal";
        addDoor({{3, 0, 0}, {0, 90, 0}});
    });
    weapon->maxBurnDecals = 2;
    // Neither metal nor a door takes a mark, and the door answers with a hint.
    fireAt({-3, 1.5f, 0});
    fireAt({3, 1.5f, 0});
    EXPECT_TRUE(showsHint("Santa/doornoBun"));
    EXPECT_THAT(weapon->decalPool, testing::IsEmpty());

    fireAt({0, 0.6f, 3.4f});
    ASSERT_EQ(weapon->decalPool.size(), 1u);
    const Ref<Object> first = weapon->decalPool.front();
    EXPECT_NEAR(first->forward().z, 1, 0.01f);
    // This point is on the next block but only 1.2 from the first mark. The one after it is 2
    // away, but on the block that has just been marked.
    fireAt({1.2f, 0.6f, 3.4f});
    fireAt({0, 2.6f, 3.4f});
    EXPECT_EQ(weapon->decalPool.size(), 1u) << "too near to the first, then too soon for that surface";
    stepSeconds(2);
    // After the pause the same point takes the second mark. The third exceeds the limit of two, so
    // the oldest is destroyed.
    fire(0.1f);
    fireAt({-2.2f, 1.5f, 3.4f});
    snapshot("scorch");
    EXPECT_EQ(weapon->decalPool.size(), 2u);
    EXPECT_FALSE(first);

    const Ref<Object> last = weapon->decalPool.back();
    // The mark is about half transparent after some 40 seconds and gone five seconds later,
    // together with its stored position.
    stepSeconds(40.5f);
    EXPECT_NEAR(last->get<MeshRenderer>()->sharedMaterial()->color().a, 0.5f, 0.1f);
    stepSeconds(5);
    EXPECT_FALSE(last);
    EXPECT_THAT(weapon->activeDecalPositions, testing::IsEmpty());
}

TEST_F(FlamethrowerTest, IceShrinksForThreeSecondsAndOnlyWithinReach) {
    Ref<Object> near, far;
    arm([&] {
        near = addIceBlock("Near", {3, 0, 0}, Vec3(2));
        far = addIceBlock("Far", {0, 0, -10}, Vec3(2));
    });
    fireAt(far->position() + kUp);
    fireAt(near->position() + kUp, 1.5f);
    snapshot("melting");
    // Halfway through the three seconds the scale is 0.55, the middle between 1 and 0.1. The block
    // goes on melting after the flame stops, and then disappears.
    EXPECT_NEAR(near->localScale().x, 0.55f, 0.05f);
    stepSeconds(1.6f);
    EXPECT_FALSE(near);
    EXPECT_EQ(far->localScale(), Vec3(1));
}

TEST_F(FlamethrowerTest, ABurnableDarkensAndBurnsUpOnce) {
    Ref<BurnableObject> box;
    int fires = 0;
    arm([&] { box = addBurnable("Box", {3, 0, 0}, Shapes().box(kUp * 0.5f, Vec3(1))); });
    box->burntUp.add([&] { ++fires; });
    box->burnSpeed = 0.5f;
    // Thirteen hits of 0.15 at a speed of 0.5 add up to 0.975, just short of burning up. The red
    // channel has then fallen to 1 - 0.9 * 0.975 = 0.1225.
    for (int hit = 0; hit < 13; ++hit) box->ApplyBurn(0.15f);
    EXPECT_NEAR(box->_renderer->properties.getColor(kBaseColor).r, 1 - 0.9f * 0.975f, 1e-4f);
    EXPECT_EQ(fires, 0);
    fireAt({3, 0.5f, 0}, 1);
    // A hit on a box that is already burnt must not raise the event a second time.
    box->ApplyBurn(0.15f);
    EXPECT_EQ(fires, 1);
    EXPECT_FALSE(box->_renderer->enabled);
    // The walk ends where the box stood, so its remains must not block the way.
    walkTo(Vec3(3, 0, 0));
}

TEST_F(FlamethrowerTest, TheVanIsThrownUpComesDownNearByAndLeavesThePlayerFree) {
    constexpr Vec3 kParked{0, 0, -4.5f};
    Ref<Object> van, balloon;
    arm([&] {
        van = addExplodingVan({kParked, {0, 90, 0}}, 0x2c7c54).object();
        balloon = addPaperBalloon({4, 2.5f, 0}).object();
    });
    face(kParked + kUp);
    hands::press(Key::H);
    stepSeconds(0.9f);
    snapshot("flame");
    // With the 0.9 seconds before it, this wait stays below the five seconds of flame that the
    // weapon has.
    waitUntil(
        "the blast", [&] { return van->get<CarExploder>()->hasExploded; }, 4);
    hands::press(Key::H);
    stepSeconds(0.4f);
    snapshot("van");
    EXPECT_GT(van->get<Collider>()->bounds().center().y, 2);
    stepSeconds(15);
    EXPECT_LT(distance(van->position(), kParked), 4);
    EXPECT_TRUE(hasControl());

    fireAt(balloon->position(), 3);
    EXPECT_TRUE(balloon->get<BurnableObject>()->_isFullyBurnt);
}

}  // namespace
}  // namespace vant
