// What the Office offers beside its story.

#include "common/preference_keys.h"
#include "enemies/director/GestorIA.h"
#include "enemies/extras/GestorSustos.h"
#include "enemies/extras/SpeedVisible.h"
#include "enemies/machine/StateController.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "flow/hints/CollectableSpawner.h"
#include "platform/audio.h"
#include "platform/cutscene.h"
#include "platform/level.h"
#include "platform/localization.h"
#include "platform/navigation.h"
#include "platform/physics/collider.h"
#include "platform/preferences.h"
#include "platform/renderer.h"
#include "platform/renderer/mesh.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/scene_loading.h"
#include "platform/ui.h"
#include "player/interaction/InteractionManagerScript.h"
#include "playthrough/office_route.h"
#include "puzzles/effects/MeshVisibleSiempre.h"
#include "puzzles/machines/ControlAscensor.h"
#include "puzzles/props/GestorMonedas.h"
#include "support/player_input.h"

namespace vant {
namespace {

using Office = OfficeRoute;
using enum eInventoryItems;

// Looked up afresh on each call, so it needs a live GestorIA; here it is called only after
// beginStory.
StateController& boss() { return *GestorIA::Instance->Boss; }

TEST_F(Office, EveryNoteAndEveryCoinOnTheFloorCanBeReached) {
    // ASSERT_TRUE leaves only this lambda: a note without a title ends its own list, while the
    // rest of the test still runs and the failure stays recorded.
    const auto read = [&](std::initializer_list<std::string> notes) {
        for (const std::string& note : notes) {
            use("Office/note/" + note);
            ASSERT_TRUE(hasTranslation("Office/note/" + note + "/title"));
            waitForText("Office/note/" + note + "/body", 2);
            snapshot(note);
            choose("Close");
        }
    };
    beginStory(0);
    store("CoinBag");
    raiseTheAlarm();
    fetch(KEYALMACEN);
    unlock("door.store");
    read({"start", "corridor", "kitchen", "desk", "security", "hideout", "secretary", "boss", "server", "store",
          "lobby"});
    EXPECT_FALSE(findObject("Office/note/boss")->get<Collider>()->enabled) << "the director's diary is read once";

    int found = 0;
    // Skips entries that are null, inactive or out of walking reach, so one lambda serves both
    // floors: a coin that cannot be walked to from upstairs gets its chance in the second call,
    // after the lift. The count runs on across both calls.
    const auto collectCoins = [&] {
        for (const Ref<Object>& coin : findComponent<GestorMonedas>()->Monedas) {
            if (!coin || !coin->isActive() || !canWalkTo(coin->position())) continue;
            use(coin);
            ++found;
        }
    };
    collectCoins();
    rideElevator();
    read({"car-park"});
    collectCoins();
    EXPECT_GE(found, 4);
    // Holds only if the saved count began at zero, each coin adds exactly one, and the CoinBag
    // stored earlier adds nothing to it.
    EXPECT_EQ(prefs::getInt(prefKeys::coinCthu), found);

    // Starts over with the same saved data, so the bag stored at the beginning must stay gone.
    beginStory(0);
    EXPECT_FALSE(findObject("CoinBag")) << "it is found once and for all";
}

TEST_F(Office, EachHintDrawsAWayFromTheStartAndTheCarKeysAlsoShowsItThroughTheWalls) {
    beginStory(0);
    const Ref<MeshVisibleSiempre> key = findComponent<MeshVisibleSiempre>();
    // Judged by the material the mesh really carries: anything other than the outlined one counts
    // as not shown.
    const auto isShownThroughWalls = [&] { return key->miMesh->sharedMaterial() == key->outlined; };
    // Where the line that the hint draws ends.
    const auto askFor = [&](const std::string& hint) {
        choose("Hints");
        snapshot("hints");
        choose("Office/hint/" + hint);
        // The comma runs dealWithInterruption on every poll, but only isTold decides when the wait
        // ends.
        waitUntil("the line", [&] { return dealWithInterruption(), isTold("Santa/hintEnd"); });
        stepSeconds(1.5f);
        const CollectableSpawner& guide = *findComponent<CollectableSpawner>();
        EXPECT_GE(guide.Path->points.size(), 2u) << hint;
        // EXPECT_GE does not stop the lambda, so back() on an empty path has to be avoided here.
        // The infinitely distant point also makes a caller's distance check fail.
        if (guide.Path->points.empty()) return Vec3(kInfinity);
        EXPECT_LT(distance(flat(guide.Path->points.back()), flat(guide.myDestiny->position())), 1.5f) << hint;
        return guide.Path->points.back();
    };
    for (const std::string hint :
         {"coffee", "guard", "screwdriver", "vent", "safe", "printer", "password", "terminal", "server", "carKey"}) {
        // carKey is last in the list, so the nine hints before it must each leave the key's
        // material alone.
        askFor(hint);
        EXPECT_EQ(isShownThroughWalls(), hint == "carKey") << hint;
    }
    // askFor only proves that the line ends at the guide's own destination; comparing with a
    // marker proves that the destination is the right one.
    EXPECT_LT(distance(flat(askFor("coffee")), flat(markerAt("coffee-machine"))), 1.5f);
    // Just above it, so that the reticle does not cover it.
    face(key->object().position() + kUp * 0.8f);
    snapshot("car key");
    // Culling goes by a mesh's bounds, so the overlay needs huge ones to be drawn from wherever
    // the player looks. Taking the key must undo both the material and these bounds.
    EXPECT_GT(key->miCapa->ownMesh()->bounds().size().x, 1000) << "it is never culled";
    fetch(KEYCOCHE);
    EXPECT_FALSE(isShownThroughWalls());
    EXPECT_LT(key->miCapa->ownMesh()->bounds().size().x, 1);

    // Once the boss has left his pass, the machine has done its part and the coffee's hint leads to the pass.
    getSecurityPass();
    walkTo(markerAt("door.kitchen-south"));
    EXPECT_LT(distance(flat(askFor("coffee")), flat(markerAt("item.security-pass"))), 1.5f);
}

TEST_F(Office, SomebodyWaitsInTheWashroomAndBeyondTheVent) {
    beginStory(0);
    const Ref<GestorSustos> scares = findComponent<GestorSustos>();
    // Play counts add up over time, so the checks below compare with these starting values and not
    // with zero.
    const int stabs = audio::timesPlayed("ScareStab"), stings = audio::timesPlayed("Sting");
    const Vec3 door = markerAt("door.washroom");
    // A point 2.5 units from the door towards the middle of the room, with the height left out of
    // the direction. With the door at x = 10 and the centre at x = 14, it lies at x = 12.5.
    const Vec3 inside = door + normalized(flat(level().roomBounds("washroom").center() - door)) * 2.5f;
    keepAt([&] { walkTo(inside, 0.5f); });
    // Fatal, because the scare is dereferenced right below.
    ASSERT_TRUE(scares->activado);
    const Ref<Object> worker = scares->activado;
    EXPECT_EQ(worker->name, "WashroomScare");
    EXPECT_EQ(audio::timesPlayed("ScareStab"), stabs + 1);
    face(worker->position() + kUp * 1.4f);
    snapshot("washroom");
    EXPECT_TRUE(worker->isActive());
    EXPECT_TRUE(stepUntil([&] { return !worker->isActive(); }, 4.5f)) << "he is gone again";

    getSecurityPass();
    getScrewdriver();
    // The route's own hook is kept and called first in the new one, so whatever it does on the way
    // still happens while the test watches for the scare.
    const auto dodge = onTheWay;
    bool seen = false;
    onTheWay = [&] {
        dodge();
        // activado still names the washroom scare until the next one fires, hence the check by
        // name; seen limits the snapshot to one.
        if (seen || scares->activado->name != "VentScare") return;
        seen = true;
        snapshot("vent");
    };
    readSafeCode();
    EXPECT_TRUE(seen);
    EXPECT_EQ(audio::timesPlayed("Sting"), stings + 1);
}

TEST_F(Office, ADollAndThePeelEachFloorTheBoss) {
    beginStory(0);
    const auto isNear = [&] { return distance(boss().object().position(), feet()) < 2.5f; };
    use("Doll");
    // The boss moves while he is approached, and each leg heads for where he stood when it began.
    // Twenty legs bound the chase; if none gets near, the throw misses and the wait below fails.
    for (int leg = 0; leg < 20 && !isNear(); ++leg) walkTo(boss().object().position(), 2);
    throwAt(boss().object().position() + kUp * 1.2f, 5.5f);
    waitUntil(
        "the doll to hit", [] { return boss().knockedOut; }, 2);
    stepSeconds(2);
    snapshot("floored");

    use("BananaPeel");
    // Stands two units to the side of the spot where the peel is to land.
    walkTo(markerAt("door.lobby") + kForward * 1.5f + kRight * 2.0f);
    throwAt(markerAt("door.lobby") + kForward * 1.5f, 3);
    // He must be up first, or the last wait would be met at once by the doll's knockout and prove
    // nothing about the peel.
    waitUntil("him to get up", [] { return !boss().knockedOut; });
    walkTo(markerAt("start"));
    // The limit is long because the peel lies still and he has to come across it by himself.
    waitUntil(
        "him to slip", [&] { return dealWithInterruption(), boss().knockedOut; }, 900);
}

TEST_F(Office, TheCarParkHasAScurrierWhoHurriesUnseenAndTheLiftCarriesADollDown) {
    beginStory(0);
    const Ref<SpeedVisible> scurrier = findComponent<SpeedVisible>();
    // Up here he is far off, and behind the player's back.
    face(feet() + flat(feet() - scurrier->object().position()) + kUp * 1.6f);
    stepSeconds(2.5f);
    EXPECT_EQ(scurrier->navMeshAgent->speed, scurrier->increasedSpeed);
    raiseTheAlarm();

    const ControlAscensor& elevator = *findComponent<ControlAscensor>();
    const Marker& upper = level().marker("door.lift-top");
    // The doll is taken only with an empty hand and the lift called only if it is not up already,
    // so the block can be run again from the top without undoing its own progress.
    keepAt([&] {
        if (!InteractionManagerScript::Instance->HasObjectInHand()) use("Doll");
        if (!elevator.firstFloor) use("CallUpper");
        waitWarily("the cabin", [&] { return elevator.firstFloor && !elevator.activa; });
        walkTo(upper.pointAt(kBack));
        // Crosses the doorway in a straight line, from one side of the marker to 1.3 units beyond
        // it.
        walkStraightTo(upper.pointAt(kForward * 1.3f));
    });
    // Remembered before the throw, so that the checks below follow this very doll.
    const Ref<Object> doll = InteractionManagerScript::Instance->currentHeldObject;
    throwAt(markerAt("lift.top") + kRight * 0.5f, 3);
    stepSeconds(1);
    // Being a child of the cabin is what makes the doll move with it.
    EXPECT_EQ(doll->parent(), Ref(elevator.object()));
    rideElevator();
    EXPECT_LT(doll->position().y, -5) << "it came down with the cabin";
    use(doll);
    EXPECT_EQ(InteractionManagerScript::Instance->currentHeldObject, doll);

    const Object& enemy = scurrier->object();
    walkTo(enemy.position(), 6);
    // Turning to him is what makes him seen; his speed is read only after he has had time to
    // react.
    face(enemy.position() + kUp);
    stepSeconds(1.5f);
    snapshot("scurrier");
    EXPECT_EQ(scurrier->navMeshAgent->speed, scurrier->normalSpeed) << "seen, he keeps to his pace";
}

TEST_F(Office, AnEasterEggLeavesThePasswordWorking) {
    beginStory(0);
    getSecurityPass();
    getScrewdriver();
    readSafeCode();
    getStick();
    sendSecretaryToPrinter();
    startTyping();
    // Entered where the password belongs. loadVirus at the end shows that the right word is still
    // accepted afterwards.
    type("party");
    EXPECT_TRUE(findObject("Trinket"));
    EXPECT_TRUE(findObject("ServerCover"));
    face(markerAt("easter-egg"));
    snapshot("party");
    loadVirus();
}

TEST_F(Office, TheChallengeIsTheStoryAtDifficultyTwoWithTheChosenOptionsAndRewards) {
    launch();
    for (const int reward : {0, 1, 2, 3}) prefs::setInt(prefKeys::dailyReward(reward), prefKeys::kRewardOwned);
    for (const char* control : {"Settings", "Menu/tab/picture", "DarkMode", "Back"}) choose(control);
    startChallenge();
    // The challenge skips the story's intro: the first day begins behind the black screen, and is counted once.
    const Ref<GesTimeLine> cinema = findComponent<GesTimeLine>();
    bool offeredSkip = false;
    // Polls for Skip on every check until control arrives, so that even a button shown only
    // briefly is noticed.
    waitUntil(
        "control", [&] { return offeredSkip |= canChoose("Skip"), hasControl(); }, 10);
    EXPECT_FALSE(offeredSkip);
    EXPECT_EQ(cinema->tipoCine, cutsceneCodes::SkippedIntro);
    EXPECT_FALSE(cinema->director->isPlaying());
    EXPECT_EQ(GameGestor::Instance->jugadas, 1);
    EXPECT_FALSE(GameGestor::Instance->enCinematica);
    EXPECT_EQ(GameGestor::Instance->facil, 2);
    const Vec3 start = feet();
    walkTo(markerAt("coffee-stand"));
    EXPECT_GT(distance(feet(), start), 3) << "he is not held still";
    // Looks at the day count again later, to catch a second count that comes with a delay.
    stepSeconds(10);
    EXPECT_EQ(GameGestor::Instance->jugadas, 1);
    for (const char* figure : {"HunterFigure", "DornFigure", "CleanerFigure"})
        EXPECT_TRUE(findObject(figure)) << figure;
    face(markerAt("figure.2"));
    stepSeconds(1);
    snapshot("figures");

    raiseTheAlarm();
    EXPECT_TRUE(fog().enabled) << "dark mode outlasts the cutscenes";
    snapshot("dark");
    driveAway();
}

TEST_F(Office, TheRatingPromptComesAfterFourMinutesAndCanBePutOff) {
    beginStory(0);
    waitUntil(
        "the prompt", [&] { return canChoose("RateLater"); }, 240);
    // The wait above only sets an upper limit; this also fails if the prompt comes too early.
    EXPECT_NEAR(timeInScene(), 240, 1);
    snapshot("rating");
    choose("RateLater");
    stepFrames(2);
    // Walking shows that putting the prompt off gives control back.
    walkTo(markerAt("coffee-stand"));
    EXPECT_EQ(prefs::getInt(prefKeys::Rated), 0);
}

TEST_F(Office, TheRatingPromptTakesNoPressThatWasMeantForPlayAndOpensOnPuttingItOff) {
    constexpr float kPromptSeconds = 240, kMashSeconds = 0.1f, kHeldSeconds = 0.2f;
    // There may be no front panel at all, so it is tested before its name is read.
    const auto isPromptUp = [] { return frontPanel() && frontPanel()->object().name == "RatingPrompt"; };
    beginStory(0, Controls::Gamepad);
    // Stops half a second early, so that the button goes down before the prompt opens; the wait of
    // one second below covers the rest.
    waitUntil(
        "the moment before the prompt", [&] { return timeInScene() > kPromptSeconds - 0.5f; }, kPromptSeconds);

    // He is using something as it opens: his press is still down, and the next follows at once.
    hands::hold(PadButton::South);
    waitUntil("the prompt", isPromptUp, 1);
    // Counted from the opening, the held button is released at 0.2 s, the second press comes at
    // 0.3 s and the checks follow at 0.4 s. Neither press may answer the prompt.
    stepSeconds(kHeldSeconds);
    hands::release(PadButton::South);
    stepSeconds(kMashSeconds);
    hands::mash(PadButton::South);
    stepSeconds(kMashSeconds);
    snapshot("rating");

    EXPECT_EQ(prefs::getInt(prefKeys::Rated), 0);
    ASSERT_TRUE(isPromptUp()) << "the window waits for an answer";
    // Fatal, because the focused control is dereferenced next.
    ASSERT_TRUE(focusedControl());
    EXPECT_EQ(focusedControl()->object().name, "RateLater");
    choose("RateLater");
    stepFrames(2);
    EXPECT_FALSE(isPromptUp());
    EXPECT_EQ(prefs::getInt(prefKeys::Rated), 0);
}

}  // namespace
}  // namespace vant
