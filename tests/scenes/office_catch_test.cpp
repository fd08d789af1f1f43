#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "platform/level.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "player/core/TarniPlayer.h"
#include "player/movement/ControlPlayer.h"
#include "puzzles/machines/ControlAscensor.h"
#include "scenes/catalog.h"
#include "support/player_input.h"
#include "support/world_test.h"

namespace vant {
namespace {

/// The shipped Office, for catches at moments that a playthrough cannot time.
class OfficeCatch : public WorldTest {
protected:
    void beginDay(int difficulty) {
        prefs::setInt(prefKeys::Dificil, difficulty);
        prefs::setInt(prefKeys::Rated, 1);
        registerGameScenes();
        loadScene(sceneNames::Escena);
        stepSeconds(2);
        hands::press(Key::Space);
        ASSERT_TRUE(stepUntil([] { return GameGestor::Instance && game().jugadas == 1 && !isFrozen(); }));
        game().controlReturned.add([this] { controlReturned_ = true; });
    }

    /// Puts him on the cabin's floor and sends it down.
    void rideDown() {
        player().setPosition(findComponent<Level>()->marker("lift.top").position);
        stepSeconds(0.5f);
        elevator().CambiaPlanta();
    }

    struct Freedom {
        float seconds = 0;  ///< Unfrozen before the new day gave him control.
        float walked = 0;   ///< Metres, meanwhile.
    };

    /// The boss starts his kill, wherever he is, and the walk key is held from then on until the new day gives the
    /// player his control back.
    Freedom catchAndWalk() {
        GestorIA::Instance->Boss->DaleKill();
        hands::hold(Key::W);
        controlReturned_ = false;
        Freedom early;
        Vec3 last = player().position();
        const float frame = 1.0f / float(targetFrameRate());
        for (float waited = 0; !controlReturned_; waited += frame) {
            if (waited > 30) {
                ADD_FAILURE() << "control never came back";
                break;
            }
            if (!isFrozen()) early.seconds += frame;
            stepFrames();
            const float step = length(flat(player().position() - last));
            // The jump to the start point is no walk.
            if (step < 1) early.walked += step;
            last = player().position();
        }
        hands::release(Key::W);
        return early;
    }

    static GameGestor& game() { return *GameGestor::Instance; }
    static ControlAscensor& elevator() { return *findComponent<ControlAscensor>(); }
    static Object& player() { return TarniPlayer::Instance->object(); }
    static bool isFrozen() { return player().get<ControlPlayer>()->playerFrozen; }

private:
    bool controlReturned_ = false;
};

TEST_F(OfficeCatch, NothingTimedGivesBackTheControlThatACatchHasTaken) {
    struct Case {
        const char* moment;
        int difficulty;  ///< Only above 0 does a forced advert follow the catch.
        std::function<void()> begin;
        std::function<bool()> isTime;
    };
    const auto now = [] { return true; };
    const auto rideDown = [this] { this->rideDown(); };
    const Case cases[]{
        {"as the cabin glides down", 0, rideDown,
         [] { return elevator().object().position().y < elevator().posPrimero.y - 0.5f; }},
        {"in the last second of the ride", 0, rideDown, [] { return !elevator().firstFloor; }},
        {"before the forced advert", 1, [] {}, now},
    };
    for (const Case& moment : cases) {
        SCOPED_TRACE(moment.moment);
        restartWorld();
        beginDay(moment.difficulty);
        moment.begin();
        ASSERT_TRUE(stepUntil(moment.isTime, 20));
        const Freedom early = catchAndWalk();
        EXPECT_EQ(early.seconds, 0);
        EXPECT_LT(early.walked, 0.05f);
        EXPECT_EQ(game().jugadas, 2);
        EXPECT_FALSE(isFrozen());
    }
}

}  // namespace
}  // namespace vant
