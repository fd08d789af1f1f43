/*
 * Tests the photo missions set in the office, from the rebuilding of the level to the last print.
 * The loadMision1 preference chooses between story, secretary and lord, and is read when the level
 * starts. The fixture fills the fields of GestorMision and GestorIA with a small cast and shared
 * props, and the tests then take photographs through the real keys and mouse. What a shot achieves
 * depends on the state of its subject, which the tests set directly.
 */
#include "flow/stage_test.h"

#include "enemies/bosses/JumpSecre.h"
#include "flow/missions/GestorMision.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "player/inventory/InventoryManagerScript.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/items/usables.h"
#include "support/test_screen.h"

namespace vant {

namespace {

class Missions : public StageTest {
protected:
    // The mission is stored before play, which starts the level. The end of the FinM1 cutscene is
    // connected to FinMision, so a finished secretary mission runs through to the menu button.
    void playMission(int mission) {
        prefs::setInt(prefKeys::loadMision1, mission);
        play(LevelKind::Office, [&] {
            for (const CutsceneSlot slot : {&GesTimeLine::director, &GesTimeLine::nMision1, &GesTimeLine::nMision2}) {
                addCutscene(stage, slot, script(4));
            }
            addCutscene(stage, &GesTimeLine::FinM1, script(3),
                        {.ending = calls(stage.cinema, &GesTimeLine::FinMision)});
            addCast();
            addProps();
        });
    }
    GestorMision& missions() const { return *stage.missions; }
    GestorIA& director() const { return *stage.director; }
    JumpSecre& secretary() const { return *director().Secre->object().get<JumpSecre>(); }
    // Opens the viewfinder only if it is closed, as a further press of X is not wanted once it is
    // open. The two frames let it open before the click.
    void shoot() {
        if (!missions().frameOpen) hands::press(Key::X);
        stepFrames(2);
        hands::press(MouseButton::Left);
    }
    // A shot keeps the camera busy for about 2.3 seconds, so waiting 2.4 makes it ready for the
    // next one.
    void shootAndWait() {
        shoot();
        stepSeconds(2.4f);
    }

    Ref<Object> storyItem, missionProp;

private:
    void addCast() {
        missions().Boss = addBoss().object();
        missions().posBoss = createObject("Exile", {-18, 0, 18});
        // Must be filled before the secretary is added, because her round is taken from this list.
        missions().wayPointList = {addWayPoint({10, 0, -10}), addWayPoint({15, 0, -10})};
        const Hunter secretary = addHunter({.name = "Secretary", .at = {10, 0, -15}, .round = missions().wayPointList});
        secretary.root.add<JumpSecre>();
        director().Secre = secretary.mind;

        const Hunter lord = addHunter({.name = "Lord", .at = {-15, 0, -15}, .round = {addWayPoint({-15, 0, -15})}});
        lord.mind.imLord = true;
        // The lord starts switched off, so a test can tell whether the mission brought him in.
        lord.root.setActive(false);
        director().Lord = lord.mind;
        director().myLayerMask = sightBlockers();
    }

    void addProps() {
        GestorMision& m = missions();
        storyItem = createObject("StoryItem");
        // One object plays all the story items, and missionProp below plays the mission's props. A
        // single active flag then tells whether that group was put away or brought out.
        m.Figura = m.papelesPrint = m.destornilla = m.pssPendrive = m.pendrive = m.trigerImpresora = m.llaveCuartito =
            m.trozo1 = m.trozo2 = m.trozo3 = m.paseCard = m.llaveCar = m.PuertaHaldX = m.VarnotX = storyItem;
        missionProp = createObject("MissionProp");
        missionProp->setActive(false);
        m.papelMolesta = m.actSlider1 = m.actSlider2 = m.pcSecretaria = m.keySalaMeet = m.CamaraMeet = m.laser =
            game().paseHald = missionProp;
        m.blockImpresora = m.blockSecre = createObject("Block", {0, 9, 0}).add<BoxCollider>();
        for (auto* door : {&m.doorReuniones, &m.doorAlmacen, &m.doorBoss, &m.doorCentralb, &m.doorCentral,
                           &m.doorSegurata, &m.doorSecretaria, &director().mPanel}) {
            *door = addUsable({0, 9, 0}, Vec3(1), {.needs = eInventoryItems::KEY1});
        }
        m.DoorTeleport = createObject("Gate").add<Animator>();
        m.DoorTeleport->addState("AbreSiRobotUsado");
        m.photoOk = addItem(eInventoryItems::PHOTOOK, {0, 0, -9});
        for (int i = 0; i < 8; ++i) {
            m.marcos.emplace_back(createObject("Frame", {i, 9, 0}).add<PictureRenderer>());
            // Only the first four of the eight frames are on at first. The others appear once a
            // photograph has been accepted.
            m.marcos.back()->object().setActive(i < 4);
        }
    }
};

TEST_F(Missions, TheStoryIsLeftAsItIs) {
    playMission(GestorMision::kStory);
    EXPECT_TRUE(storyItem->isActive());
    EXPECT_FALSE(missionProp->isActive() || missions().SacaCAmara->isActive());
}

TEST_F(Missions, EachRebuildsTheOfficeAndCountsDayOneOnce) {
    for (const int mission : {GestorMision::kSecretaryMission, GestorMision::kLordMission}) {
        playMission(mission);
        // Six seconds outlast the four-second opening cutscene, so a day counted a second time
        // would be noticed.
        stepSeconds(6);
        EXPECT_EQ(game().jugadas, 1);
        EXPECT_FALSE(storyItem->isActive());
        EXPECT_TRUE(missionProp->isActive());
        EXPECT_EQ(missions().doorBoss->requiredItemType, eInventoryItems::SIEMPREBLOCK);
        EXPECT_EQ(missions().doorReuniones->requiredItemType, eInventoryItems::KEYREUNION);
        EXPECT_FALSE(missions().doorSegurata->requiereObjetoInventario);
        EXPECT_EQ(director().Lord->object().isActive(), mission == GestorMision::kLordMission);
    }
}

TEST_F(Missions, APhotographIsAPictureOfTheView) {
    TestScreen screen;
    playMission(GestorMision::kSecretaryMission);
    // A glowing red poster straight ahead at eye height gives the middle of the picture a known
    // colour, while its edge stays dark.
    showModel(createObject("Poster", {0, 1.55f, 3}), Shapes().glow(colors::red).box({}, {1, 1, 0.1f}));
    shoot();
    const TexturePtr photo = missions().fotoTomada;
    ASSERT_EQ(photo->size(), Vec2(200));
    EXPECT_GT(photo->image().pixel(100, 100).r, 0.7f);
    EXPECT_LT(photo->image().pixel(10, 190).r, 0.2f);
    EXPECT_EQ(missions().marcos.front()->picture(), photo);

    stepSeconds(1);
    // The photograph is also displayed on the screen, where this pixel has to match the centre of
    // the stored picture.
    EXPECT_THAT(screen.capture().pixel(640, 390), IsColor(photo->image().pixel(100, 100)));
    EXPECT_NEAR(secondsUntil([&] { return missions().tomaFotos->isActive(); }), 1.3f, kSlack);
}

TEST_F(Missions, TheTwelfthPressFailsTheMission) {
    playMission(GestorMision::kSecretaryMission);
    shoot();
    EXPECT_THAT(game().pistas->text, testing::EndsWith(" 11/10"));
    // The first press came through the mouse. These ten direct calls bring the total to eleven,
    // which is still allowed, and the shot after them is the twelfth.
    for (int press = 2; press <= 11; ++press) missions().TomaFotos();
    EXPECT_TRUE(hasControl());
    stepSeconds(2.4f);
    shoot();
    EXPECT_FALSE(hasControl() || missions().polaroid->isActive());
    EXPECT_TRUE(hands::findShownText("MISSION FAILED"));
    EXPECT_NEAR(secondsUntil([&] { return game().botonAMenu->isActive(); }), 4, kSlack);
}

TEST_F(Missions, TheSecretaryMissionRunsFromCommotionToFourPrints) {
    prefs::setInt(prefKeys::MisionDone, 2);
    playMission(GestorMision::kSecretaryMission);
    for (int time = 0; time < 10; ++time) {
        // Checked before each call, so only the tenth may set the secretary going.
        EXPECT_FALSE(director().Secre->aiActive);
        missions().SubeSlider();
    }
    EXPECT_EQ(director().Secre->currentState, director().Secre->StPatrol);

    // Only a picture taken while this flag is set counts as the evidence.
    secretary().besando = true;
    shootAndWait();
    EXPECT_EQ(InventoryManagerScript::Instance->inventoryQuantity(eInventoryItems::PHOTOOK), 1);
    EXPECT_TRUE(missions().marcos.back()->object().isActive());
    EXPECT_FALSE(missions().SacaCAmara->isActive() || missions().tomaFotos->isActive());

    for (int print = 0; print < 4; ++print) {
        // Control is still there before each print, so the mission can't have ended ahead of the
        // fourth.
        EXPECT_TRUE(hasControl());
        missions().FotoPuesta();
    }
    EXPECT_TRUE(stepUntil([&] { return game().botonAMenu->isActive(); }, 4));
    EXPECT_EQ(prefs::getInt(prefKeys::MisionDone), 2);
}

TEST_F(Missions, TheLordHasToBePhotographedNearbyAtFourPlaces) {
    playMission(GestorMision::kLordMission);
    // From the starting point the lord is about 21 units away, so the shot is refused with a call
    // to come closer. From four units it is taken, but shows nothing special yet.
    shootAndWait();
    EXPECT_TRUE(wasLogged(LogLevel::Information, "Acercate cobarde"));
    standAt({-15, 0, -19});
    shootAndWait();
    EXPECT_TRUE(showsHint("photoNoOk"));

    // Place 2 is photographed twice. If repeats counted, these four shots would already unlock the
    // panel, but it has to stay locked until place 4 is added.
    for (const int place : {1, 2, 2, 3}) {
        director().CheckSpecial(place);
        shoot();
        EXPECT_TRUE(showsHint(fmt::format("photo{}ok", place)));
        stepSeconds(2.4f);
    }
    EXPECT_TRUE(director().mPanel->requiereObjetoInventario);
    director().CheckSpecial(4);
    shoot();
    EXPECT_TRUE(showsHint("photoAllOk"));
    EXPECT_FALSE(director().mPanel->requiereObjetoInventario);
}

}  // namespace

}  // namespace vant
