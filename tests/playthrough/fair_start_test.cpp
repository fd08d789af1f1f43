// Each day begins with the enemies back at their starts, none of them remembering the chase, and none of them on the
// track of a player who has only just got control back.

#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "platform/level.h"
#include "playthrough/christmas_player.h"
#include "playthrough/hive_route.h"
#include "playthrough/office_route.h"

namespace vant {
namespace {

constexpr float kIdleSeconds = 5;
constexpr int kCatches = 3;
/// A player who is offered the continue may take his time over it, while the boss walks on.
constexpr float kMakingUpHisMind = 20;

GameGestor& game() { return *GameGestor::Instance; }
StateController& boss() { return *GestorIA::Instance->Boss; }

/// The first enemy with a state machine who has the player in his sights, or none.
Ref<StateController> watcher() {
    for (const Ref<StateController>& enemy : findComponents<StateController>()) {
        if (enemy->playerDetected || enemy->currentState == enemy->StChase) return enemy;
    }
    return nullptr;
}

template <class Route>
class FairStart : public Route, public testing::WithParamInterface<int> {
protected:
    /// Stands where control came back, and sees that nobody notices him.
    void expectLeftAloneAtFirst() {
        const float from = gameTime();
        const Vec3 start = this->feet();
        while (gameTime() < from + kIdleSeconds && !game().enemigoSucces) {
            this->stepFrames();
            const Ref<StateController> seer = watcher();
            ASSERT_FALSE(seer) << seer->object().name << " saw him " << gameTime() - from << " s into day "
                               << game().jugadas << ", " << distance(seer->object().position(), start) << " m away";
        }
        EXPECT_FALSE(game().enemigoSucces) << "on day " << game().jugadas;
    }

    /// From a catch to control on the next day; nobody remembers him at its first frame.
    void startTheNextDay() {
        const int day = game().jugadas;
        ASSERT_TRUE(this->stepUntil([&] { return game().jugadas != day; }, 15));
        const Ref<StateController> seer = watcher();
        EXPECT_FALSE(seer) << seer->object().name << " still has him in mind at the start of day " << game().jugadas;
        if (this->stepUntil([this] { return this->canChoose("Continue"); }, 2)) {
            this->stepSeconds(kMakingUpHisMind);
            this->choose("Continue");
        }
        this->waitUntil("the next day", [this] { return this->dealWithInterruption(), this->hasControl(); });
    }

    void walkIntoTheBoss() {
        const auto lookout = std::exchange(this->onTheWay, nullptr);
        try {
            for (int i = 0; i < 100 && !game().enemigoSucces; ++i) {
                this->walkTo(boss().object().position(), 2);
                this->stepSeconds(0.5f);
            }
        } catch (const Caught&) {
        }
        this->onTheWay = lookout;
        ASSERT_TRUE(game().enemigoSucces) << "the boss takes no notice";
    }

    void expectFairDaysAfterCatches(const std::function<void()>& beCaught) {
        ASSERT_NO_FATAL_FAILURE(expectLeftAloneAtFirst());
        for (int caught = 0; caught < kCatches; ++caught) {
            ASSERT_NO_FATAL_FAILURE(beCaught());
            ASSERT_NO_FATAL_FAILURE(startTheNextDay());
            ASSERT_NO_FATAL_FAILURE(expectLeftAloneAtFirst());
        }
    }
};

using InTheOffice = FairStart<OfficeRoute>;
using InTheHive = FairStart<HiveRoute>;
using AtChristmas = FairStart<Christmas>;

TEST_P(InTheOffice, TheBossForgetsTheChaseAndLeavesWhoeverStaysAtTheStartAlone) {
    beginStory(GetParam());
    expectFairDaysAfterCatches([this] {
        // He waits in the corridor outside the nap room, where the boss's round passes.
        try {
            walkTo(level().marker("door.rest").pointAt(kBack * 1.5f));
        } catch (const Caught&) {
            return;
        }
        ASSERT_TRUE(stepUntil([] { return game().enemigoSucces; }, 15 * 60));
    });
}

TEST_P(InTheHive, TheDarkBossForgetsTheChaseAndLeavesWhoeverStaysAtTheStartAlone) {
    begin(Controls::KeyboardAndMouse, GetParam());
    choose("Skip");
    meetTheParents();
    openTheLocks();
    enterTheCorridor();
    runTheCorridor();
    wakeTheBoss();
    waitForControl();
    expectFairDaysAfterCatches([this] { walkIntoTheBoss(); });
}

TEST_P(AtChristmas, TheBossForgetsTheChaseAndLeavesWhoeverStaysAtTheStartAlone) {
    begin(Controls::KeyboardAndMouse, GetParam());
    openShed();
    expectFairDaysAfterCatches([this] { walkIntoTheBoss(); });
}

class InTheLordsMission : public FairStart<OfficeRoute> {};

TEST_F(InTheLordsMission, TheLordGoesBackToHisThroneAndLeavesWhoeverStaysAtTheStartAlone) {
    launch();
    startLordMission();
    stepSeconds(4);
    choose("Skip");
    waitForControl();
    expectLeftAloneAtFirst();
    setClock(2);
    fetch(eInventoryItems::KEYREUNION);
    unlock("door.meeting-side");
    setClock(1);
    teleportToTheLord();
    getCaughtByTheLord();
    expectLeftAloneAtFirst();
}

INSTANTIATE_TEST_SUITE_P(Difficulties, InTheOffice, testing::Values(1, 2, 3));
INSTANTIATE_TEST_SUITE_P(Difficulties, InTheHive, testing::Values(1, 2, 3));
INSTANTIATE_TEST_SUITE_P(Difficulties, AtChristmas, testing::Values(1, 2, 3));

}  // namespace
}  // namespace vant
