/*
 * Plays the game with random input from several starting points, on four kinds of device, and
 * fails when an error is logged, the player leaves the level's rooms or the game gets stuck. The
 * test body calls begin to restart the world and load the start's scene, then alternates mashFor,
 * which feeds input and checks the player every few frames, with expectAWayOn, which waits for
 * something he can do. Choices come from one seeded generator, dice_, so adding or moving a draw
 * changes everything after it.
 */
#include "common/layers.h"
#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/input/feed.h"
#include "platform/level.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "platform/ui.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"
#include "player/interaction/BaseInteraccion.h"
#include "player/interaction/InteractionManagerScript.h"
#include "playthrough/player/playthrough.h"
#include "scenes/catalog.h"
#include "support/player_input.h"

namespace vant {
namespace {

struct Start {
    const char* name;
    const char* scene;
    int chapter = 0;
    int mission = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Start.
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

// Four entries load the same scene and differ only in the stored chapter and mission. Tests are
// numbered by position here, so reordering the entries renumbers them.
constexpr Start kStarts[] = {
    {"Menu", sceneNames::MainMenu},
    {"Office", sceneNames::Escena},
    {"SecretaryMission", sceneNames::Escena, 0, 1},
    {"LordMission", sceneNames::Escena, 0, 2},
    {"Hive", sceneNames::Escena, 1},
    {"Christmas", sceneNames::Christmas},
    {"Closing", sceneNames::EscenaFinal},
};

int numberFromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : fallback;
}

/// The HUD's buttons do nothing for a frozen player, and a cutscene has to end whether or not it is skipped.
bool leadsOn(const Ref<Control>& control) {
    return control->isUsable() && control->object().root().name != "Controls" && control->object().name != "Skip";
}

/// Mashes every key, stick and finger, and now and then resizes the window, pulls the gamepad or changes the scene.
/// VANTORKESH_SEED and VANTORKESH_MINUTES make other and longer runs.
class RandomInput : public Playthrough, public testing::WithParamInterface<Start> {
protected:
    void begin(DeviceKind device) {
        options.device = device;
        options.seed = dice_.next();
        restartWorld();
        storeChosenQuality();
        registerGameScenes();
        prefs::setInt(prefKeys::Dificil, dice_.integer(0, 4));
        prefs::setInt(prefKeys::RevealItem, dice_.integer(0, 2));
        prefs::setInt(prefKeys::nCapitulo, GetParam().chapter);
        prefs::setInt(prefKeys::loadMision1, GetParam().mission);
        loadScene(GetParam().scene);
        stepFrames();
    }

    void mashFor(float duration) {
        // FAIL below returns only from this function, and expectPlayerInTheWorld merely records a
        // failure, so this loop and the test body both ask HasFailure.
        for (const float end = unscaledTime() + duration; unscaledTime() < end && !HasFailure();) {
            mash();
            if (dice_.unit() < 0.03f) disturb();
            if (dice_.unit() < 0.03f) dropInOnSomething();
            stepFrames(dice_.integer(1, 20));
            expectPlayerInTheWorld();
            if (hasUnexpectedErrors())
                FAIL() << "an error was logged " << int(timeInScene()) << " s into " << currentSceneName();
        }
    }

    /// Left alone, the game must come to where the player can move, or has something to press.
    void expectAWayOn() {
        // disturb may have left a window a single pixel wide, which would be no fair size to judge
        // by.
        device::setScreen({1280, 720});
        world().setFocused(false);
        world().setFocused(true);
        const auto canAct = [this] {
            const bool isDriving = TarniPlayer::Instance && TarniPlayer::Instance->object().layer() == layers::Driver;
            return hasControl() || isDriving || std::ranges::any_of(findComponents<Control>(), leadsOn);
        };
        for (int second = 0; second < 120 && !canAct(); ++second) stepSeconds(1);
        EXPECT_TRUE(canAct()) << "frozen in " << currentSceneName();
    }

private:
    Vec2 anyPixel() {
        // Drawn in its own statement, because C++ leaves the order of evaluating arguments open
        // and a seed could otherwise give swapped coordinates with another compiler.
        const float x = dice_.unit();
        return device::screenSize() * Vec2(x, dice_.unit());
    }

    template <class T>
    Ref<T> anyOf(const Refs<T>& list) {
        return list.empty() ? nullptr : list[size_t(dice_.integer(0, int(list.size())))];
    }

    /// A control to aim at, since presses at random places seldom hit one.
    Vec2 anyTarget() {
        const Ref<Control> control = anyOf(findComponents<Control>());
        return control && dice_.unit() < 0.6f ? hands::screenPointOf(control->object()) : anyPixel();
    }

    void mash() {
        namespace feed = input::feed;
        // A button stays down until a later draw picks it again, so combinations of held keys
        // build up over many frames.
        const auto flip = [](InputButton button) { feed::button(button, !input::isHeld(button)); };
        const int finger = dice_.integer(0, 3);
        switch (dice_.integer(0, 12)) {
            case 0: return flip(Key(dice_.integer(0, int(Key::Alt) + 1)));
            case 1: return flip(std::array{Key::W, Key::A, Key::D, Key::E, Key::Space}[size_t(dice_.integer(0, 5))]);
            case 2: return flip(PadButton(dice_.integer(0, int(PadButton::Back) + 1)));
            case 3: return flip(MouseButton(dice_.integer(0, 3)));
            case 4: return feed::stick(Stick::Left, dice_.insideUnitCircle());
            case 5: return feed::stick(Stick::Right, dice_.insideUnitCircle() * Vec2(1, 0.3f));
            case 6: return feed::mouseMoved(anyPixel(), dice_.insideUnitCircle() * 200.0f);
            case 7: return feed::fingerDown(finger, anyTarget());
            case 8: return feed::fingerMoved(finger, anyPixel());
            case 9: return feed::fingerUp(finger);
            case 10: return hands::clickAt(anyTarget());
            default: return feed::text(std::array{"a", "7", "<b>", "ñ", "\xff", "{}"}[size_t(dice_.integer(0, 6))]);
        }
    }

    void disturb() {
        // Of the 20 values, one reloads the start scene, five set a width from 1 to 2399, seven
        // toggle the gamepad and seven take the focus away for three frames.
        switch (dice_.integer(0, 20)) {
            case 0: return loadScene(GetParam().scene);
            case 1 ... 5: return device::setScreen(Vec2(dice_.integer(1, 2400), 720));
            case 6 ... 12: return input::feed::gamepadConnected(!input::hasGamepad());
            default: world().setFocused(false), stepFrames(3), world().setFocused(true);
        }
    }

    /// Blind walking reaches little of a level, so he is also put down beside its things, to use them in any order.
    void dropInOnSomething() {
        const Ref<BaseInteraccion> thing = anyOf(findComponents<BaseInteraccion>());
        if (!thing || !hasControl() || TarniPlayer::Instance->object().parent()) return;
        if (InteractionManagerScript::Instance->currentDock) return;
        const Vec3 place = thing->object().position();
        const auto ground = nearestNavPoint(place + flat(dice_.direction()), 2.5f);
        if (!ground) return;
        // The shift is measured from his feet, so they end up 0.1 above the ground point wherever
        // his origin lies.
        TarniPlayer::Instance->object().translate(ground->position + kUp * 0.1f - feet());
        stepFrames();
        // The frames just stepped can destroy the thing or take control away, so both are checked
        // again.
        const Ref<Collider> body = thing ? thing->object().get<Collider>() : nullptr;
        if (!body || !hasControl()) return;
        CamController::instance->LookAtPosition(body->bounds().center());
        CamController::instance->UpdateCameraToCurrentRotation();
        // mash may have left E held; releasing it first makes the press below a new one.
        input::feed::button(Key::E, false);
        hands::press(Key::E);
    }

    void expectPlayerInTheWorld() {
        const Ref<Level> level = findComponent<Level>();
        if (!level || !hasControl() || !level->roomAt(TarniPlayer::Instance->object().position()).empty()) return;
        ADD_FAILURE() << "outside every room of " << currentSceneName() << " at " << testing::PrintToString(feet());
    }

    // GoogleTest builds a new fixture for each parameter, so every start begins with the same
    // seed, while the devices within one test go on along a single sequence.
    Random dice_{uint64_t(numberFromEnvironment("VANTORKESH_SEED", 1))};
};

TEST_P(RandomInput, NeverCrashesLosesOrFreezesThePlayer) {
    constexpr float kRoundSeconds = 30;
    for (DeviceKind device : {DeviceKind::Desktop, DeviceKind::Phone, DeviceKind::PcStore, DeviceKind::Chromebook}) {
        begin(device);
        // Two rounds of 30 seconds make a minute for each device, so a setting of 3 gives six
        // rounds on each of the four.
        for (int round = 0; round < 2 * numberFromEnvironment("VANTORKESH_MINUTES", 1) && !HasFailure(); ++round) {
            mashFor(kRoundSeconds);
            expectAWayOn();
        }
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(, RandomInput, testing::ValuesIn(kStarts));

}  // namespace
}  // namespace vant
