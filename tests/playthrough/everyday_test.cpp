/*
 * Goes through an ordinary day in the Office with each kind of device, from notes, keys and doors
 * to hiding from the boss. Each test begins with startOffice: at difficulty 0 where the boss plays
 * no part, and at 2 where he has to come by. The encounters first wait for him to come near or
 * open a door, and then check that he passes without a catch.
 */
#include "common/layers.h"
#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/level.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "player/core/TarniPlayer.h"
#include "player/doors/Puerta.h"
#include "player/interaction/InteractableDockScript.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/movement/ControlPlayer.h"
#include "playthrough/player/playthrough.h"

namespace vant {
namespace {

/// What a player does all day in the Office, with each kind of device.
class Everyday : public Playthrough, public testing::WithParamInterface<Controls> {
protected:
    void startOffice(int difficulty) {
        launch(GetParam());
        // The qualified name is needed: startOffice alone would call this very method again
        // without end.
        Playthrough::startOffice(difficulty);
        choose("Skip");
        waitForControl();
    }

    static Ref<Object> held() { return InteractionManagerScript::Instance->currentHeldObject; }
    static Puerta& door(const std::string& name) { return *findObject("door." + name)->getInChildren<Puerta>(); }
    static const Level& level() { return *findComponent<Level>(); }
    static Vec3 middleOf(const char* room) { return flat(level().roomBounds(room).center()); }
    static Vec3 boss() { return GestorIA::Instance->Boss->object().position(); }
    static bool isCaught() { return GameGestor::Instance->enemigoSucces; }
};

TEST_P(Everyday, NotesThingsKeysAndDoors) {
    startOffice(0);
    snapshot("start");
    use("Office/note/start");
    waitForText("Office/note/start/body");
    snapshot("note");
    choose("Close");

    use("Mug");
    // The reference is kept so that the same mug can be used again and measured after it has left
    // his hand.
    const Ref<Object> mug = held();
    ASSERT_TRUE(mug);
    stepSeconds(0.3f);
    snapshot("mug");
    press(Verb::Use);
    EXPECT_FALSE(held()) << "put back";
    use(mug);
    walkTo(middleOf("corridor-north"));
    throwAt(feet() + Vec3(5, 0.5f, 0));
    stepSeconds(3);
    EXPECT_GT(distance(mug->position(), feet()), 2);

    store("KEYALMACEN");
    approach(door("store"));
    snapshot("locked-door");
    press(Verb::Use);
    // Getting into the store room is the proof that the stored key has opened the door.
    walkTo(middleOf("store-room"), 2);
    EXPECT_EQ(level().roomAt(feet() + kUp), "store-room");
}

TEST_P(Everyday, ANewcomerIsToldHowToMoveAndWhereToGo) {
    startOffice(0);
    const bool hasGamepad = GetParam() == Controls::Gamepad, hasTouch = GetParam() == Controls::Touch;
    // Exactly one of the three texts is expected: gamepad is tested first, then touch, and the
    // mouse is what remains.
    waitForText(hasGamepad ? "Hud/rightStick" : hasTouch ? "Hud/rightThumb" : "Hud/mouse", 1);
    waitForText("Office/next/coffee", 10);
    EXPECT_TRUE(findObject("FirstSteps")) << "it waits for him";

    // A reference, so each comparison reads the sound in use at that moment; a copy would keep the
    // first one.
    const std::string& steps = findComponent<ControlPlayer>()->walkSound;
    running = false;
    walkTo(middleOf("corridor-west"));
    EXPECT_EQ(steps, "StepCarpet");
    walkTo(middleOf("kitchen"), 1.5f);
    EXPECT_EQ(steps, "StepHard");
    walkTo(middleOf("rest-room"), 1.5f);
    stepSeconds(1);
    EXPECT_FALSE(findObject("FirstSteps"));
}

TEST_P(Everyday, TheMenuSwitchesMusicAndBeamsAndLeadsHome) {
    startOffice(0);
    const auto musicPlays = [] { return !music::currentClip().empty() && music::masterVolume() > 0; };
    press(Verb::Menu);
    // Music and beams start out on, so the first pass switches them off and the second on again.
    for (const bool on : {false, true}) {
        choose("Pause/music");
        choose("Pause/beams");
        EXPECT_EQ(musicPlays(), on);
        EXPECT_EQ(findObject("LightBeam")->child(0)->isActive(), on);
    }
    choose("Pause/mainMenu");
    waitForScene(sceneNames::MainMenu);
    EXPECT_EQ(timeScale(), 1);
}

TEST_P(Everyday, TheBossPassesWhoeverHidesOrUsesTheEye) {
    startOffice(2);
    persist([&] { use("Hide/underDesk"); });
    waitUntil(
        "the boss to come near", [&] { return distance(boss(), feet()) < 5; }, 240);
    snapshot("under-the-desk");
    // stepUntil is true if the catch comes within the time, so false is the good result. ASSERT
    // stops the test here, because the second half needs him free.
    ASSERT_FALSE(stepUntil(isCaught, 10));

    press(Verb::GetUp);
    // The eye goes on, with a second to take effect, before he straightens up and walks to the
    // boss.
    press(Verb::Eye);
    stepSeconds(1);
    crouch(false);
    walkTo(boss(), 1);
    face(boss() + kUp * 1.6f);
    snapshot("invisible");
    EXPECT_FALSE(stepUntil(isCaught, 10));
}

TEST_P(Everyday, TheBossOpensAShutDoorAndMissesWhoeverIsBehindTheCurtain) {
    startOffice(2);
    const auto isInKitchen = [] { return level().roomAt(boss() + kUp) == "kitchen"; };
    const auto curtains = level().markers("curtain");
    // Picks the curtain that hangs in the kitchen. The result of find is dereferenced directly, so
    // the level must have one there.
    const Marker curtain =
        *std::ranges::find(curtains, "kitchen", [](const Marker& each) { return level().roomAt(each.position + kUp); });
    press(Verb::Eye);
    walkTo(curtain.pointAt({0, 0, -0.45f}), 0.15f);
    // His round takes him through the kitchen now and then, but only now and then by the same door: with both shut,
    // each of his visits opens one.
    if (!door("kitchen-east").isClosed) {
        // Using the open door shuts it. That takes him out of his hiding place, so he has to walk
        // back behind the curtain.
        use("door.kitchen-east");
        walkTo(curtain.pointAt({0, 0, -0.45f}), 0.15f);
    }
    // The eye hides him as well. Until it has worn off, a boss who walks past would prove nothing
    // about the curtain.
    waitUntil("the eye to wear off", [] { return TarniPlayer::Instance->object().layer() == layers::Player; });
    ASSERT_TRUE(door("kitchen-south").isClosed);
    ASSERT_TRUE(door("kitchen-east").isClosed);

    waitUntil(
        "the boss to open one", [] { return !door("kitchen-south").isClosed || !door("kitchen-east").isClosed; }, 1500);
    stepSeconds(2);
    // A catch ends this wait too, so it shows in the check below and not as a wait that ran out.
    waitUntil("him to walk on", [&] { return (!isInKitchen() && distance(boss(), feet()) > 10) || isCaught(); });
    EXPECT_FALSE(isCaught());
}

INSTANTIATE_TEST_SUITE_P(Office, Everyday,
                         testing::Values(Controls::KeyboardAndMouse, Controls::Gamepad, Controls::Touch));

}  // namespace
}  // namespace vant
