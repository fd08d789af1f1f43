/*
 * Covers props that stand by themselves: a grille, coins, a banana peel, a printer, a security
 * camera, an outline and heads that follow a point. Each test adds one prop to the hall, or a few
 * of a kind, sets it off by hand or by a direct call, and measures the result as a position, an
 * angle, a tag or a time. Several props run on timers, so stepSeconds and secondsUntil decide what
 * a check sees. Saved preferences carry over when a test begins a second game.
 */
#include <set>

#include "common/preference_keys.h"
#include "common/tags.h"
#include "enemies/machine/StateController.h"
#include "platform/audio.h"
#include "platform/preferences.h"
#include "puzzles/effects/OutlineVisible.h"
#include "puzzles/effects/RotateCamera.h"
#include "puzzles/props/GestorMonedas.h"
#include "puzzles/props/GestorRejilla.h"
#include "puzzles/props/LanzaPapeles.h"
#include "puzzles/props/Reactiva.h"
#include "puzzles/puzzle_test.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/decor.h"
#include "scenes/kit/puzzles/props.h"

namespace vant {
namespace {

TEST_P(PuzzleOnEachDevice, TheGrilleFallsWithItsFourthScrew) {
    Ref<GestorRejilla> grille;
    begin([&] { grille = addVentGrille(byWall(0), {1.1f, 1.15f}); });
    // Casts a line towards the wall at half a metre's height. It ends 5 cm short of the wall's
    // face at kWallZ, so a hit can't come from the wall behind the opening.
    const auto isShut = [&] { return castLine({0, 0.5f, 3}, {0, 0.5f, kWallZ - 0.05f}).has_value(); };
    // Without the screwdriver the attempt has no effect, and tornillos stays at 0.
    use("Screw1");
    EXPECT_EQ(grille->tornillos, 0);
    snapshot("shut");

    give(eInventoryItems::DESTORNILLA);
    for (const char* screw : {"Screw1", "Screw2", "Screw3"}) use(screw);
    EXPECT_TRUE(isShut());
    // The fourth screw lets the grille fall, and it needs a moment to clear the line that isShut
    // casts.
    use("Screw4");
    stepSeconds(1);
    EXPECT_FALSE(isShut());
    snapshot("open");
    // The sound has played once in all, counted over the fall and this call together.
    grille->CogeTrozo();
    EXPECT_EQ(audio::timesPlayed("dropMetal1"), 1);
}

TEST_P(PuzzleOnEachDevice, CoinsCountOnceTheBagIsFoundAndOverAllGames) {
    Ref<GestorMonedas> coins;
    // Kept as a function because the same hall is built twice, the second time as a new game.
    const auto furnish = [&] { coins = addCoins(2, {{1, 0, 2}, {-1, 0, 2}, {2, 0, 0}}, {0, 0, 2}); };
    begin(furnish);
    approach("MONEDA");
    // These are raw keyboard keys, sent whichever device the test runs with. Without the bag
    // neither of them picks up the coin.
    hands::press(Key::E);
    hands::press(Key::F);
    EXPECT_EQ(countOf(eInventoryItems::MONEDA), 0);
    EXPECT_TRUE(hands::findShownText(translate("Coins/needsBag")));
    approach("CoinBag");
    snapshot("bag");
    store("CoinBag");
    store("MONEDA");
    EXPECT_EQ(coins->cuantas->text, "1");
    snapshot("counter");
    // The counter hides itself about 10 seconds after the last coin.
    EXPECT_NEAR(secondsUntil([&] { return !coins->MonedasTxrt->isActive(); }), 10, 0.3);

    // Starting again keeps the preferences. The bag is already owned and so isn't placed, and the
    // total goes on from the first game: 1 coin then and 2 now make 3.
    begin(furnish);
    EXPECT_FALSE(findObject("CoinBag"));
    store("MONEDA");
    store("MONEDA");
    EXPECT_EQ(prefs::getInt(prefKeys::coinCthu), 3);
}

// Four coins start at x = -1 and there are spots at 1, 2 and 3. A set keeps equal values once, so
// two coins on one spot would leave fewer than four places. The last coin finds no spot left and
// stays at -1.
TEST_F(PuzzleTest, CoinsShareNoSpotAndThoseBeyondTheSpotsStayPut) {
    Refs<Object> coins;
    wire([&] {
        auto& purse = createObject("Purse").add<GestorMonedas>();
        for (int i = 1; i <= 3; ++i) purse.posMonedas.push_back(createObject("Spot", kRight * float(i)));
        for (int i = 0; i < 4; ++i) coins.push_back(createObject("Coin", kLeft));
        purse.Monedas = coins;
    });
    std::set<float> places;
    for (const Ref<Object>& coin : coins) places.insert(coin->position().x);
    EXPECT_THAT(places, testing::ElementsAre(-1, 1, 2, 3));
    EXPECT_EQ(coins.back()->position(), kLeft);
}

TEST_F(PuzzleTest, AThrownPeelFloorsTheBossAndGrowsBackWhereItStarted) {
    constexpr Vec3 kStart{1, 0, 1};
    Ref<Reactiva> peel;
    begin([&] {
        peel = addBananaPeel(kStart);
        addBoss();
    });
    use("BananaPeel");
    walkTo({4, 0, -5.5f});
    throwAt({4, 0, -8}, 5.5f);
    stepSeconds(1.5f);
    EXPECT_EQ(peel->object().tag, tags::PielPlatano);
    // Puts the landed peel right under the boss, so the slip doesn't depend on where the throw
    // ended or on when he walks by.
    peel->object().setPosition(stage.director->Boss->object().position() + kUp * 0.1f);

    waitUntil("the slip", [&] { return stage.director->Boss->knockedOut; });
    const float slipped = gameTime();
    // About 1.1 seconds after the slip the whole peel is hidden and its broken pieces show.
    EXPECT_NEAR(secondsUntil([&] { return peel->cascarasRotas->isActive(); }), 1.1, 0.1);
    EXPECT_FALSE(peel->miMesh->enabled);
    waitUntil("the peel", [&] { return peel->object().tag == tags::PielPlatano; });
    // The 24.7 seconds are counted from the slip, so they include the 1.1 before the peel broke.
    EXPECT_NEAR(gameTime() - slipped, 24.7, 0.2);
    // The peel was moved under the boss by hand, so being back at kStart proves that it remembers
    // its first place.
    EXPECT_THAT(peel->object().position(), IsNear(kStart, 0.1));
    use("BananaPeel");
    EXPECT_EQ(peel->object().tag, tags::DollPlatano);
}

TEST_F(PuzzleTest, ThePrinterThrowsSevenSheetsForwardOnce) {
    Ref<LanzaPapeles> printer;
    begin([&] { printer = addPaperSlot(byWall(0, 1, 0.1f)); });
    // The second call must add nothing. Each call gets 9 seconds to throw its sheets, so a count
    // of 7 and not 14 means that it was ignored.
    for (int call = 0; call < 2; ++call) {
        printer->LanzanPapeles();
        stepSeconds(9);
    }
    EXPECT_EQ(std::ranges::count(rootObjects(), "Sheet", &Object::name), 7);
    EXPECT_LT(findObject("Sheet")->position().z, kWallZ - 0.4f);
    face({0, 0.3f, kWallZ});
    snapshot("sheets");
}

TEST_F(PuzzleTest, ASecurityCameraSweepsAndStaresForFourSeconds) {
    Ref<RotateCamera> camera;
    begin([&] { camera = addSecurityCamera(byWall(1, 2.2f), 45); });
    float lowest = 0, highest = 0;
    // 130 steps of 0.1 are 13 seconds, enough for the sweep to reach both ends. deltaAngle turns
    // the yaw into a signed angle, so 315 degrees is read as -45.
    for (int frame = 0; frame < 130; ++frame) {
        stepSeconds(0.1f);
        const float yaw = deltaAngle(0, camera->camTransform->localAngles().y);
        lowest = std::min(lowest, yaw);
        highest = std::max(highest, yaw);
    }
    EXPECT_NEAR(lowest, -45, 2);
    EXPECT_NEAR(highest, 45, 2);

    walkTo({0, 0, 2.8f});
    face(camera->camTransform->position());
    snapshot("camera");
    camera->LookAtPlayer();
    // At 3.8 seconds the camera still points within 1 degree of the player's view, and at 4.2 it
    // is recording again. The stare therefore ends between the two.
    stepSeconds(3.8f);
    EXPECT_LT(angleBetween(camera->camTransform->forward(),
                           stage.player.camera->object().position() - camera->camTransform->position()),
              1);
    stepSeconds(0.4f);
    EXPECT_TRUE(camera->isRecording);
}

TEST_F(PuzzleTest, AnOutlineShowsOnlyInTheMiddleOfTheViewAndWhileHintsAreOn) {
    constexpr Vec3 kPlace{0, 1.4f, 1.5f};
    Ref<OutlineVisible> hint;
    begin([&] { hint = addOutline(addItem(eInventoryItems::BATTERY, kPlace).object()); });
    // Waits 0.4 seconds after turning because the width doesn't have to change in the same frame
    // as the view.
    const auto widthWhenFacing = [&](Vec3 point) {
        face(point);
        stepSeconds(0.4f);
        return hint->outline->width;
    };
    EXPECT_EQ(widthWhenFacing(kPlace), 7);
    snapshot("outline");
    // A point 1 m to the side at a depth of 1.5 m turns the view by about 34 degrees, which takes
    // the item out of the middle but not far from it.
    EXPECT_EQ(widthWhenFacing(kPlace + kRight), 0);
    hint->enabled = false;
    EXPECT_EQ(widthWhenFacing(kPlace), 0);
}

// From the bodies at z = 3 the start point lies at a yaw of 180. The first body faces 160 and is
// off by 20 degrees, the second faces 30 and is off by 150.
TEST_F(PuzzleTest, AHeadTurnsToWhereThePlayerStartedAsFarAsItsNeckAllows) {
    Refs<Object> heads;
    begin([&] {
        for (const float yaw : {160.0f, 30.0f}) {
            Object& body = placeObject("Body", {{0, 0.92f, 3}, {0, yaw, 0}});
            heads.push_back(body.addChild("Chest").addChild("Head"));
            addHeadLook(body, *heads.back()->parent(), *heads.back()).overrideAnimation = true;
        }
    });
    // He walks away from the start, so a head that followed him instead of the start point would
    // turn the first body's head the other way.
    walkTo({3, 0, 3});
    // The turn is 0.6 of the difference: 20 * 0.6 = 12, so the head faces 172.
    EXPECT_NEAR(heads[0]->angles().y, 160 + 20 * 0.6f, 0.5);
    // The head has half of those 12 degrees as its own angle; the rest comes from its parent, the
    // chest.
    EXPECT_NEAR(heads[0]->localAngles().y, 20 * 0.6f / 2, 0.5);
    // Here 150 * 0.6 would be 90, but the neck stops at 60, so the head faces 90 and not 120.
    EXPECT_NEAR(heads[1]->angles().y, 30 + 60, 0.5);
}

}  // namespace
}  // namespace vant
