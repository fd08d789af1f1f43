/*
 * Tests the help a player gets in finding things: the guide line to a chosen target, the icons and
 * outlines on items, and the puzzle panels that reveal a picture or text. The guide is a
 * CollectableSpawner that puts a marker at the target and keeps a list of path points, which the
 * tests compare with the walls and the player's place. Icons depend on the RevealItem preference
 * and on the chapter, so both are stored before the level is opened. Hints that normally cost a
 * video are tested with the adverts bought off.
 */
#include "flow/stage_test.h"

#include "flow/hints/CollectableSpawner.h"
#include "flow/hints/GesRewarPista.h"
#include "flow/hints/GestorPuzzle.h"
#include "flow/hints/ManagerHud.h"
#include "frontend/adverts/AdsGestion.h"
#include "frontend/adverts/InstanceADS.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "player/interaction/InteractionManagerScript.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/items/usables.h"
#include "scenes/kit/puzzles/decor.h"
#include "scenes/kit/stage/hints.h"

namespace vant {

namespace {

class Hints : public StageTest {
protected:
    /// Rewards then come without their video.
    void playAdFree(const std::function<void()>& furnish) {
        play(LevelKind::Hive, furnish);
        InstanceADS::Instance->purchasedAds = true;
    }
    // Uses open and not play, so a test can still change the stage before it calls waitForControl
    // itself. Items and icons are added in the order of the places, so icon(i) belongs to
    // items[i].
    void playWithIcons(const std::vector<Vec3>& places) {
        prefs::setInt(prefKeys::RevealItem, 1);
        open(LevelKind::Hive, [&] {
            for (const Vec3& place : places) {
                items.emplace_back(addItem(eInventoryItems::KEY1, place));
                addItemIcon(stage, items.back()->object());
            }
        });
    }
    Picture& icon(int index) const { return *stage.itemIcons->icoHint.at(index); }
    CollectableSpawner& guide() const { return *stage.adverts->myPath; }

    Refs<InteractableInventoryItemScript> items;
};

TEST_F(Hints, TheGuideLineLeadsRoundTheWallAndGoesOutOnArrival) {
    playAdFree([&] { addHint(stage, "Target", createObject("Behind", {-10, 0, 9})); });
    standAt({-10, 0, 0});
    hands::press(Key::I);
    // The hint menu stops time while it is open, and choosing a target has to give control back.
    EXPECT_EQ(timeScale(), 0);
    click("Target");
    EXPECT_TRUE(hasControl());
    const Ref<Collectable> marker = guide().ActiveInstance;
    // The marker floats half a unit above the target's position: 0 becomes 0.5.
    EXPECT_THAT(marker->object().position(), IsNear(Vec3(-10, 0.5f, 9), 0.1f));

    // A reference to the live list, so the checks below see the points once the guide has filled
    // them in.
    const std::vector<Vec3>& points = guide().Path->points;
    EXPECT_NEAR(secondsUntil([&] { return !points.empty(); }), 1, kSlack);
    EXPECT_THAT(points.front(), IsNear(Vec3(-10, 0.25f, 0), 0.1f));
    EXPECT_THAT(points.back(), IsNear(Vec3(-10, 0.25f, 9), 0.1f));
    // No stretch between two neighbouring points may cross something that blocks sight, which
    // proves that the line bends round the wall.
    for (size_t i = 1; i < points.size(); ++i) EXPECT_FALSE(castLine(points[i - 1], points[i], sightBlockers()));

    // At 1.6 units from the target the line goes out but the marker stays. At 0.5 units, further
    // down, the marker goes too.
    standAt({-10, 0, 7.4f});
    stepSeconds(0.6f);
    EXPECT_FALSE(guide().Path->enabled);
    EXPECT_TRUE(marker);
    standAt({-10, 0, 8.5f});
    EXPECT_FALSE(marker);
}

TEST_F(Hints, ATargetOffThePathsIsAnErrorAndStillGetsItsMarker) {
    play();
    guide().SpawnNewObject(createObject("Far", {40, 0, 0}));
    expectError("Far NO está sobre NavMesh");
    EXPECT_EQ(guide().ActiveInstance->object().position(), Vec3(40, 0.5f, 0));
    // A path is drawn about a second after the request, so the list is read only after that moment
    // has passed.
    stepSeconds(1.1f);
    EXPECT_TRUE(guide().Path->points.empty());
}

TEST_F(Hints, ThePlainGuideMarksTheTargetItselfAndEndsWhenThatIsGone) {
    play();
    Object& target = createObject("OnAShelf", {6, 1.5f, 0});
    guide().OldSpawnNewObject(target);
    EXPECT_EQ(guide().ActiveInstance->object().position(), Vec3(6, 2, 0));
    guide().OldDrawPath();
    ASSERT_FALSE(guide().Path->points.empty());
    // The line ends on the floor below the shelf, at 0.25, while the marker sits at the target's
    // own height plus half a unit.
    EXPECT_THAT(guide().Path->points.back(), IsNear(Vec3(6, 0.25f, 0), 0.1f));
    destroy(target);
    stepSeconds(1.1f);
    // The repeated call has to end as well, or it would go on working for a target that no longer
    // exists.
    EXPECT_FALSE(guide().Path->enabled || guide().isCallPending("DrawPath"));
}

TEST_F(Hints, IconsSitOverNearItemsInPlainSight) {
    // Seen from z = 1, the first item is three units ahead, the second five units ahead with a
    // wall between, the third behind the player and the last 18 units away.
    const Vec3 inSight{-9, 1, 4}, behindWall{-10, 1, 6}, behindPlayer{-10, 1, -2}, farAway{-10, 1, 19};
    playWithIcons({inSight, behindWall, behindPlayer, farAway});
    waitForControl();
    standAt({-10, 0, 1});
    // A contact switches an icon on before each frame's check, so no frame may end with a wrong one.
    for (int frame = 0; frame < 10; ++frame) {
        stepFrames();
        EXPECT_FALSE(icon(1).enabled || icon(2).enabled || icon(3).enabled);
    }
    ASSERT_TRUE(icon(0).enabled);
    // The icon may be up to 15 pixels from the point where the item itself appears on the screen.
    EXPECT_THAT(hands::screenPointOf(icon(0).object()), IsNear(Vec2(stage.player.view->worldToScreen(inSight)), 15));

    // Icons have to go while the player may neither look nor move, and come back with control.
    game().NoMiraNoMueve();
    stepFrames(3);
    EXPECT_FALSE(icon(0).enabled);
    game().SiMiraSiMueve();
    stepFrames(3);
    EXPECT_TRUE(icon(0).enabled);
}

TEST_F(Hints, AnItemThatIsStoredOrDestroyedLosesItsIcon) {
    playWithIcons({{-1, 1, 4}, {1, 1, 4}});
    waitForControl();
    stepFrames(5);
    // Both icons must be on first, or their absence at the end would prove nothing.
    ASSERT_TRUE(icon(0).enabled && icon(1).enabled);
    stage.player.interaction->putObjectIntoInventory(*items[0], false);
    destroy(items[1]->object());
    stepFrames(5);
    EXPECT_FALSE(icon(0).enabled || icon(1).enabled);
}

TEST_F(Hints, WithTooFewIconsTheOthersStillWork) {
    playWithIcons({{-1, 1, 4}, {1, 1, 4}});
    // Leaves one icon for two items before the player gets control. The mismatch is reported, and
    // the first item still gets its icon.
    stage.itemIcons->icoHint.pop_back();
    waitForControl();
    stepFrames(5);
    expectError("2 hinted items but only 1 icons");
    EXPECT_TRUE(icon(0).enabled);
}

TEST_F(Hints, ChapterOneHasOutlinesInPlaceOfIconsWhileTheOptionIsOn) {
    prefs::setInt(prefKeys::nCapitulo, 1);
    for (const bool optionOn : {true, false}) {
        // Stored before play, because the level is built anew for each setting.
        prefs::setInt(prefKeys::RevealItem, optionOn);
        play(LevelKind::Hive, [&] {
            Object& item = addItem(eInventoryItems::KEY1, {0, 1, 3}).object();
            addItemIcon(stage, item);
            addOutline(item);
            stage.itemIcons->reveals = {item.get<Outline>()};
        });
        const Outline& outline = *stage.itemIcons->reveals[0];
        EXPECT_EQ(outline.enabled, optionOn);
        // The outline's mode is switched together with its enabled flag, and the icon stays off in
        // both rounds.
        EXPECT_EQ(outline.mode, optionOn ? Outline::Mode::WhereVisible : Outline::Mode::WhereHidden);
        EXPECT_FALSE(icon(0).enabled);
    }
}

TEST_F(Hints, OnlyThePanelThatAskedLastIsRevealed) {
    Refs<PistaPuzzle> panels;
    playAdFree([&] {
        addHint(stage, "Target", createObject("Elsewhere", {9, 0, 9}));
        for (const float x : {0.0f, 5.0f})
            panels.emplace_back(addPuzzleHintPanel(stage, "getCoor", {{x, 1.55f, 1.5f}, {0, 180, 0}}));
    });
    // The second panel is entered as the one that asked. Pressing E at the first, which is
    // straight ahead of the player, has to replace it, so the reward goes to the first panel
    // alone.
    stage.hintPanels->pistaPedida = panels[1];
    hands::press(Key::E);
    EXPECT_EQ(panels[0]->miText->text, translate("getCoor"));
    EXPECT_TRUE(panels[0]->imgPuzzle->enabled && !panels[0]->imgVideo->enabled);
    EXPECT_FALSE(panels[1]->imgPuzzle->enabled);
    EXPECT_FALSE(guide().Path->enabled);
}

TEST_F(Hints, TheHiddenObjectsHintHoldsThePlayerWhileItShows) {
    Ref<GesRewarPista> panel;
    playAdFree([&] {
        panel = addHiddenObjectsPanel(stage, "getCoor", {{0, 1.55f, 1.5f}, {0, 180, 0}}, {createObject("Coin")});
    });
    EXPECT_EQ(panel->AvisoTextVideo->text, translate("SiVideo"));
    hands::press(Key::E);
    EXPECT_TRUE(showsHint("getCoor"));
    EXPECT_NEAR(secondsUntil([&] { return hasControl(); }), 9.5f, kSlack);
    // The coin is the only hidden object, so finding it leaves the panel with nothing more to
    // offer.
    foundHiddenObject(*panel, findObject("Coin"));
    EXPECT_EQ(panel->AvisoTextVideo->text, translate("noItem"));
}

}  // namespace

}  // namespace vant
