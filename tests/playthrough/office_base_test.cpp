/*
 * Plays the office and the base to their various endings: the bomb, the early flight, the lord and
 * the victory by the front door, along with the ways to lose a day. Most tests begin a story,
 * raise the alarm or take the short cut, and then gather what their ending asks for, as the base,
 * the offer and the weapon build on one another. The first test plays nothing and only compares
 * the patrols and the weapon parts with their marked places. Game state is read from the game
 * singleton, and the days lost from its count.
 */
#include "common/layers.h"
#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "enemies/cyborg/CtrlRobot.h"
#include "enemies/guards/BasicRutas.h"
#include "enemies/guards/PatrolVarn.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "platform/cutscene.h"
#include "platform/navigation.h"
#include "platform/physics/collider.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "platform/tween.h"
#include "player/core/TarniPlayer.h"
#include "player/interaction/DejarObjeto.h"
#include "player/interaction/InteraccionLlaveSalida.h"
#include "player/interaction/InteractableInventoryItemScript.h"
#include "playthrough/office_route.h"

namespace vant {
namespace {

using Office = OfficeRoute;

GameGestor& game() { return *GameGestor::Instance; }

TEST_F(Office, ThePatrollersKeepTheirRoundsWrittenDownAndTheWeaponPartsTheirPlacesMarked) {
    beginStory(0);
    const Refs<BasicRutas> routes = findComponents<BasicRutas>();
    ASSERT_FALSE(routes.empty());
    EXPECT_EQ(routes.size(), findComponents<PatrolVarn>().size());
    for (const Ref<BasicRutas>& route : routes) {
        const PatrolVarn& patroller = *route->object().get<PatrolVarn>();
        const std::vector<Vec3>& nodes = route->camino->nodes;
        // The route has one node more than the patroller has places, as node 0 comes before the
        // first of them. Three places make four nodes, and place 0 is compared with node 1.
        ASSERT_EQ(nodes.size(), patroller.sitioPatrol.size() + 1);
        for (size_t i = 0; i < patroller.sitioPatrol.size(); ++i)
            EXPECT_EQ(nodes[i + 1], patroller.sitioPatrol[i]->position());
        EXPECT_GT(route->tiempo, distance(nodes[0], nodes[1]));
    }

    const Refs<BackTrozos> homes = findComponents<BackTrozos>();
    // Asserted, because the loop would pass without checking anything if there were no homes.
    ASSERT_EQ(homes.size(), 3u);
    for (const Ref<BackTrozos>& home : homes) {
        const Object& part = *home->myPickupObject;
        EXPECT_EQ(part.get<InteractableInventoryItemScript>()->inventoryItemType, eInventoryItems::PARTEARMA);
        EXPECT_TRUE(home->matches(part));
        EXPECT_EQ(home->object().position(), part.position());
        EXPECT_EQ(home->object().layer(), layers::PutBackObject);
        EXPECT_TRUE(home->object().get<Collider>()->isTrigger());
    }
}

TEST_F(Office, TheBombEndingPutsItsTimeOnTheLeaderboard) {
    beginStory(0);
    raiseTheAlarm();
    armTheBomb();
    use("OfficeTeleport");
    EXPECT_FALSE(canChoose("ToBase")) << "the base is no refuge from the bomb";
    choose("ToFreedom");
    // Read right after the choice, so the ending's own cutscene does not count towards the time.
    const int secondsPlayed = int(gameTime() - game().startTime);
    reachEnding("bomb");

    choose("BackToMenu");
    waitForScene(sceneNames::MainMenu);
    for (const char* control : {"Settings", "Menu/tab/services", "ShowBoards", "Boards/bomb"}) choose(control);
    // Minutes stand without a leading zero and seconds with one, so 605 seconds are looked for as
    // 10:05.
    waitForText(fmt::format("{}:{:02}", secondsPlayed / 60, secondsPlayed % 60), 3);
}

TEST_F(Office, WithTheBossHuntingTheBombEndsInANarrowEscape) {
    beginStory(2, Controls::Gamepad);
    raiseTheAlarm();
    armTheBomb();
    // With the boss hunting, a catch can break into the way to the teleport, so the step is handed
    // to keepAt() as a whole.
    keepAt([&] { use("OfficeTeleport"); });
    choose("ToFreedom");
    reachEnding("narrow");
}

TEST_F(Office, TheBombGoesOffUnderAPlayerWhoIsTooLate) {
    beginStory(0, Controls::Touch);
    raiseTheAlarm();
    armTheBomb();

    use("AlarmLever");
    // Taken once the lever has been used and before the cutscene is watched, so the two readings
    // enclose the cutscene. A second's difference is let pass, since the count is in whole
    // seconds.
    const int secondsLeft = game().tiempoSalir;
    watchCutscene("silence");
    EXPECT_NEAR(game().tiempoSalir, secondsLeft, 1) << "a cutscene holds the fuse";

    // Opens the teleport's choice but takes none, so the fuse runs out while freedom is still on
    // offer.
    use("OfficeTeleport");
    waitUntil("the last second", [] { return game().tiempoSalir == 0; });
    reachEnding("late");
    EXPECT_FALSE(canChoose("ToFreedom"));
}

TEST_F(Office, TheEnvoysCardIsAnEarlyFlight) {
    beginStory(0, Controls::Touch);
    takeTheShortCut();
    getBasePass();
    goToBase();
    use("BaseTeleport");
    choose("ToFreedom");
    EXPECT_TRUE(isTold("nnedthisCard"));
    use(*findObject("door.base"));
    stepSeconds(1);
    // Using the door is not enough: there must still be no complete path from the player to the
    // cyborg.
    EXPECT_NE(findPath(feet(), markerAt("cyborg")).status, PathStatus::Complete) << "only the envoy opens the hall";

    // The escape card can be used only after the offer has been heard.
    hearTheOffer();
    use("EscapeCard");
    reachEnding("flight");
}

TEST_F(Office, TheLordReceivesOnlySomebodyArmed) {
    beginStory(0, Controls::Gamepad);
    raiseTheAlarm();
    getBasePass();
    hearTheOffer();
    // The way and the door stand in one step, since a catch on the way would leave him far from
    // the door.
    keepAt([&] {
        goToBase();
        use("LordDoor");
    });
    EXPECT_TRUE(isTold("Base/lordDoor/unarmed"));
    EXPECT_TRUE(wasLogged(LogLevel::Information, "necesito cosas")) << "his emblem asks for the weapon";
    snapshot("door");

    keepAt([&] { goToOffice(); });
    makeWeapon();
    keepAt([&] {
        // The weapon is taken in hand within the step, so a new attempt does not reach the lord
        // unarmed.
        takeInHand("Hunter");
        goToBase();
        use("LordDoor");
    });
    reachEnding("lord");
    EXPECT_EQ(game().CameraMovie->tipoCine, cutsceneCodes::SecondDeath);
}

TEST_F(Office, DefeatingTheCyborgOpensTheFrontDoorToVictory) {
    beginStory(1);
    raiseTheAlarm();
    // Walks up, turns to the door and presses the key, as the door is locked and only its refusal
    // is wanted here.
    keepAt([&] {
        walkTo(markerAt("door.front") + kForward * 1.8f);
        face(markerAt("door.front") + kUp * 1.5f);
        press(Verb::Use);
    });
    waitForText("Base/door/front", 1);
    // Kept so the same door can be checked again after the cyborg is down.
    const Ref<InteraccionLlaveSalida> frontDoor = findObject("door.front")->getInChildren<InteraccionLlaveSalida>();
    EXPECT_FALSE(frontDoor->usable);

    getBasePass();
    makeWeapon();
    hearTheOffer();
    shootCyborg();
    waitForText("Base/cyborgDown", 4);
    snapshot("defeated");
    EXPECT_TRUE(frontDoor->usable);
    keepAt([&] {
        goToOffice();
        walkTo(markerAt("outside"));
    });
    watchCutscene("victory");
    waitForScene(sceneNames::EscenaFinal);
    waitForScene(sceneNames::MainMenu);
    EXPECT_EQ(prefs::getInt(prefKeys::getmision), 1);

    // The weapon is his from now on.
    startOffice(0);
    EXPECT_TRUE(findObject("Hunter"));
}

TEST_F(Office, ACatchByTheCyborgCostsADayAndTheBombCanBeFetchedAgain) {
    beginStory(0);
    raiseTheAlarm();
    getBasePass();
    hearTheOffer();
    collectBombParts();
    buildBomb();
    // Building the bomb turns the offer down, so the card must be gone.
    EXPECT_FALSE(findObject("EscapeCard")) << "the offer has lapsed";

    takeInHand("SUPERBOMB");
    // Compared with the day just before the catch, so the check does not depend on how many days
    // the preparations took.
    const int day = game().jugadas;
    walkIntoTheCyborg();
    watchCutscene("catch");
    waitForControl();
    EXPECT_EQ(game().jugadas, day + 1);
    EXPECT_EQ(room(), "rest-room");

    // He was caught with the bomb in hand and woke in the rest room, so placing it now means
    // getting it back first.
    placeBomb();
    use("OfficeTeleport");
    choose("ToFreedom");
    reachEnding("bomb");
}

TEST_F(Office, TheDemolitionChargeDrawsTheCyborgAndFellsIt) {
    beginStory(0);
    takeTheShortCut();
    armTheDynamite();
    walkTo(markerAt("arch.base-depot") + kRight * 2.0f);
    face(markerAt("dynamite"));
    // The charge's object vanishes when it goes off, and that is the sign waited for.
    waitUntil(
        "the blast", [] { return !findObject("TimeBomb"); }, 12);
    stepSeconds(0.3f);
    snapshot("blast");
    EXPECT_TRUE(cyborg().resbalando);
    EXPECT_TRUE(hasControl());
}

TEST_F(Office, TheDemolitionChargeCostsADayToWhoeverStaysBesideIt) {
    beginStory(0);
    takeTheShortCut();
    armTheDynamite();
    // Here the loss of control marks the blast, as he stands within its reach.
    waitUntil(
        "the blast", [&] { return !hasControl(); }, 13);
    waitForControl();
    EXPECT_EQ(game().jugadas, 2);
    // Crouching shows that his controls truly work again on the new day.
    crouch(true);
    EXPECT_TRUE(TarniPlayer::Instance->sentado);
}

TEST_F(Office, TheRewardedWeaponNeedsNoPartsAndAVictoryOutrunsTheBomb) {
    launch();
    // Stored after the launch but before the office starts, so the office already finds the reward
    // owned when it is set up.
    prefs::setInt(prefKeys::dailyReward(4), prefKeys::kRewardOwned);
    startOffice(0);
    choose("Skip");
    waitForControl();
    EXPECT_FALSE(findObject("PARTEARMA"));

    raiseTheAlarm();
    getBasePass();
    fetch(eInventoryItems::KEYALMACEN);
    unlock("door.store");
    takeInHand("Hunter");
    hearTheOffer();
    shootCyborg();
    // Puts the weapon out of his hands before he gathers the parts of the bomb.
    press(Verb::Throw);
    collectBombParts();
    buildBomb();
    placeBomb();

    walkTo(markerAt("door.front") + kForward * 2.0f);
    // Leaves under eight seconds on the fuse, so that it would run out during the victory if the
    // victory did not stop it.
    waitUntil("the last seconds", [] { return game().tiempoSalir < 8; });
    walkTo(markerAt("outside"));
    const Ref<CutscenePlayer> explosion = game().CameraMovie->finVantog;
    // Ends at whichever comes first: the explosion begins to play, or its player is gone along
    // with the scene. Only the second leads to the final scene checked next.
    waitUntil("the victory to end", [&] { return !explosion || explosion->isPlaying(); });
    EXPECT_EQ(currentSceneName(), sceneNames::EscenaFinal);
}

}  // namespace
}  // namespace vant
