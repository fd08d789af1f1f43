/*
 * Plays the Office's two missions through the game's own controls, from the main menu and back to
 * it. The secretary's and the lord's are each won once and lost once by using up the film.
 * Progress within a mission is read from GestorMision, days from GameGestor, and the lasting
 * result from the preferences after the ending. The steps build on each other: a mission has to be
 * started before its manager is read, and its opening watched or skipped before play.
 */
#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "platform/level.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/text_3d.h"
#include "playthrough/office_route.h"
#include "puzzles/missions/GestorMiniSlider.h"

namespace vant {
namespace {

using Office = OfficeRoute;

constexpr float kBehind = 180;
constexpr float kToHisRight = 90;

// Fetched on each call, so it may be used only while a mission is loaded.
GestorMision& missions() { return *GestorMision::Instance; }

TEST_F(Office, TheSecretaryMissionIsWonByTouchDespiteHerSprayAndUnlocksTheLords) {
    launch(Controls::Touch);
    startSecretaryMission();
    watchCutscene("opening");
    EXPECT_EQ(GameGestor::Instance->jugadas, 1);
    // The hints panel names the frames in the order that Marta's note gives them.
    choose("Hints");
    std::vector<std::string> frames;
    for (const Object* button : findObject("Missions/hint/workers")->parent()->children()) {
        // The prefix is 20 characters long, so "Missions/hint/frame/corridor-north" leaves
        // "corridor-north". Children are read in order, which the next check relies on.
        if (button->name.starts_with("Missions/hint/frame/")) frames.push_back(button->name.substr(20));
    }
    EXPECT_THAT(frames, testing::ElementsAre("open-plan", "secretary-room", "corridor-north", "corridor-south"));
    choose("Close");

    use("PrintFrame");
    snapshot("empty-frame");
    // Using a frame with no print in hand must not count as hanging one.
    EXPECT_EQ(missions().fotosOk, 0);
    EXPECT_FALSE(GestorIA::Instance->Secre->aiActive);
    annoyWorkers();
    EXPECT_EQ(missions().caosDado, 10);
    EXPECT_TRUE(isTold("mMision2d"));

    getSprayed();
    EXPECT_EQ(GameGestor::Instance->jugadas, 1) << "a spray costs no day";
    photographTheKiss();
    EXPECT_TRUE(has(eInventoryItems::PHOTOOK));
    takePrints();
    // One print for each of the four frames listed in the hints; the last one has to use up the
    // item.
    for (int print = 0; print < 4; ++print) putUpPrint();
    for (const Ref<PictureRenderer>& picture : missions().marcos) EXPECT_EQ(picture->picture(), missions().fotoTomada);
    EXPECT_FALSE(has(eInventoryItems::PHOTOS));

    for (const char* line : {"endM1", "endM2", "endM3", "endM4", "endOk"}) {
        waitForText(line);
        // The comma keeps both calls in the loop, so each line gets two pictures, 1.7 s and 3.4 s
        // after it appears.
        for (int shot = 0; shot < 2; ++shot) stepSeconds(1.7f), snapshot(line);
    }
    choose("BackToMenu");
    waitForScene(sceneNames::MainMenu);
    choose("Missions");
    stepSeconds(1);
    snapshot("unlocked");
    EXPECT_FALSE(findObject("LordOffer"));
    EXPECT_TRUE(canChoose("LordMission"));
}

TEST_F(Office, AMissionFailsWhenTheFilmRunsOutAndTheStoryAfterItIsWhole) {
    launch();
    startSecretaryMission();
    stepSeconds(4);
    choose("Skip");
    waitForControl();
    for (int left = 10; left > 0; --left) {
        takePhoto(feet() + kUp + kForward);
        // The count reads 10 after the first picture and 1 after the tenth, so the mission fails
        // only with the eleventh press, the Shutter below.
        EXPECT_EQ(missions().qedPhoto, left);
        if (left == 10) waitForText(translate("hintPhoto") + " 10/10", 1);
    }
    choose("Shutter");
    waitForText("mMisionFailed");
    stepSeconds(6);
    snapshot("failed");
    EXPECT_FALSE(hasControl());
    choose("BackToMenu");
    waitForScene(sceneNames::MainMenu);
    EXPECT_EQ(prefs::getInt(prefKeys::MisionDone), 0);

    // Starts the story in the same run, so anything the failed mission left behind, such as the
    // camera, would show here.
    startOffice(0);
    waitForControl();
    EXPECT_FALSE(canChoose("TakeOutCamera"));
    getSecurityPass();
}

TEST_F(Office, TheLordMissionIsWonByGamepadDespiteACatch) {
    launch(Controls::Gamepad);
    startLordMission();
    watchCutscene("opening");

    keepAt([&] { use("OfficeTeleport"); });
    choose("ToBase");
    EXPECT_TRUE(isTold("nnedthisCard"));
    // The dispenser's screen follows what it has done.
    const auto dispenserSays = [] { return findObject("PassDispenser")->getInChildren<Text3D>()->text; };
    setClock(2);
    // At this setting the dispenser gives nothing; the pass comes only with the clock at 1,
    // further down.
    EXPECT_FALSE(findObject("CoordinatesPass"));
    EXPECT_EQ(dispenserSays(), translate("Missions/lord/dispenser"));
    fetch(eInventoryItems::KEYREUNION);
    unlock("door.meeting-side");
    setClock(1);
    EXPECT_EQ(dispenserSays(), translate("Missions/lord/issued"));
    teleportToTheLord();
    EXPECT_EQ(dispenserSays(), translate("Missions/lord/dispensed"));

    photographLordAt("teleport", markerAt("note.workshop") + Vec3(1, -0.9f, -1.2f), kToHisRight);
    EXPECT_TRUE(isTold("photo4ok"));
    // Taken just before the catch, which must cost exactly one day, unlike the secretary's spray.
    const int day = GameGestor::Instance->jugadas;
    getCaughtByTheLord();
    EXPECT_EQ(GameGestor::Instance->jugadas, day + 1);
    EXPECT_FALSE(missions().frameOpen);
    // Only three pictures follow, so photoAllOk can be reached only if the one taken before the
    // catch still counts.
    teleportToTheLord();

    const Vec3 bunks = markerAt("note.bunks") + Vec3(1, -0.7f, 2);
    photographLordAt("cyborg", bunks, kBehind);
    photographLordAt("crates", bunks, kBehind);
    EXPECT_TRUE(isTold("photo1ok"));
    waitForLordAt("teleport");
    photographLordAt("panel", markerAt("item.lord-gun") + Vec3(2, -0.8f, -2.4f), kBehind);
    EXPECT_TRUE(isTold("photoAllOk"));

    choose("TakeOutCamera");
    waitForLordAt("crates");
    // Tried before the generator is shot, to show that the same panel becomes usable only through
    // that.
    EXPECT_THROW(approach("HackingPanel"), Stuck) << "the beams are in the way";
    walkTo(markerAt("lord-stop.panel") + kBack);
    face(markerAt("lord-panel") + kUp * 1.2f);
    snapshot("shield");
    shootTheGenerator();
    EXPECT_EQ(prefs::getInt(prefKeys::Mision2), 1);
    // The panel takes two rounds: one stop between 7 and 9, then, once control is back, three
    // stops in the narrower range from 2.5 to 3.8.
    use("HackingPanel");
    stopMarkerBetween(7, 9);
    waitForControl();
    use("HackingPanel");
    for (int bar = 0; bar < 3; ++bar) stopMarkerBetween(2.5f, 3.8f);
    snapshot("panel");

    for (const char* line : {"panelFina2", "Missions/lord/end1", "Missions/lord/end2", "Missions/lord/end3", "endOk"}) {
        waitForText(line);
        for (int shot = 0; shot < 2; ++shot) stepSeconds(1.9f), snapshot("ending");
    }
    EXPECT_EQ(prefs::getInt(prefKeys::MisionDone), 2);
    choose("BackToMenu");
    waitForScene(sceneNames::MainMenu);
}

TEST_F(Office, TheLordLeavesAloneAPlayerWhoseFilmRanOutInHisWay) {
    launch();
    startLordMission();
    stepSeconds(4);
    choose("Skip");
    setClock(2);
    fetch(eInventoryItems::KEYREUNION);
    unlock("door.meeting-side");
    setClock(1);
    teleportToTheLord();
    use("BaseTeleport");
    choose("ToOffice");
    watchCutscene("return");
    EXPECT_EQ(room(), "teleport-room");
    teleportToTheLord();

    // He has to come through here on every round.
    walkTo(markerAt("door.base"));
    while (missions().qedPhoto > 1) takePhoto(feet() + kUp + kForward);
    EXPECT_FALSE(GestorIA::Instance->evOkPanel) << "he was at the panel meanwhile, but too far off";
    const int day = GameGestor::Instance->jugadas;
    choose("Shutter");
    waitForText("mMisionFailed");
    // Long enough for the lord to come by; the day count must not move even so.
    stepSeconds(90);
    EXPECT_EQ(GameGestor::Instance->jugadas, day);
    EXPECT_FALSE(hasControl());
    choose("BackToMenu");
    waitForScene(sceneNames::MainMenu);
    // The lord's mission saves 2 when won, so any lower value means that this loss was not
    // recorded as a win.
    EXPECT_LT(prefs::getInt(prefKeys::MisionDone), 2);
}

}  // namespace
}  // namespace vant
