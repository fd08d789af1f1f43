// Each day begins with the enemies back at their starts, none of them remembering the chase, and none of them on the
// track of a player who has only just got control back.

#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "platform/level.h"
#include "platform/localization.h"
#include "platform/ui/label.h"
#include "playthrough/christmas_player.h"
#include "playthrough/hive_route.h"
#include "playthrough/office_route.h"

namespace vant {
namespace {

constexpr float kIdleSeconds = 5;
constexpr int kCatches = 3;
/// A player who is offered the continue may take his time over it, while the boss walks on.
constexpr float kMakingUpHisMind = 20;
/// Longer than the day text stands before control comes back, with an advert after the death.
constexpr float kDayTextSeconds = 15;
/// Close enough to the nap room's door to be at it when the player comes back from the maze.
constexpr float kByTheDoor = 4;
constexpr float kShortOfTheExit = 1.5f;
/// From the end of a day, a cutscene of the catch among it, to the next day's text.
constexpr float kToTheNextDay = 60;
constexpr float kAtHisStart = 1;
/// From stepping onto a spiral to control in the maze.
constexpr float kHypnosisSeconds = 10;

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

    /// From the end of a day to control on the next: nobody remembers him at its first frame, and nobody catches him
    /// while he stands frozen under its text.
    void startTheNextDay() {
        ASSERT_TRUE(this->stepUntil([this] { return isDayTextShown() || this->canChoose("Continue"); }, kToTheNextDay));
        if (this->canChoose("Continue")) {
            this->stepSeconds(kMakingUpHisMind);
            this->choose("Continue");
        }
        // The continue is bought with a video.
        this->waitUntil("the day text", [this] { return this->dealWithInterruption(), isDayTextShown(); });
        const Ref<StateController> seer = watcher();
        EXPECT_FALSE(seer) << seer->object().name << " still has him in mind at the start of day " << game().jugadas;
        if (bossStart) {
            EXPECT_LT(distance(boss().object().position(), *bossStart), kAtHisStart)
                << "the boss begins day " << game().jugadas << " where the last one left him";
        }
        const float from = gameTime();
        while (!this->hasControl()) {
            if (!this->dealWithInterruption()) this->stepFrames();
            ASSERT_FALSE(game().enemigoSucces)
                << "caught " << gameTime() - from << " s into the text of day " << game().jugadas;
            ASSERT_LT(gameTime(), from + kDayTextSeconds) << "day " << game().jugadas << " gives him no control";
        }
    }

    /// Where the boss stands when a day begins, if the test knows it.
    std::optional<Vec3> bossStart;

    static bool isDayTextShown() { return game().diaEmpezado->text.starts_with(translate("BDayText")); }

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

class InTheOffice : public FairStart<OfficeRoute> {
protected:
    /// Steps onto a spiral, and off and on again until it takes him. A catch on the way ends the attempt as one.
    void fallIntoTheMaze() {
        for (int attempt = 0; attempt < 3; ++attempt) {
            walkTo("SpiralZone");
            if (stepUntil([this] { return (isInMaze() && hasControl()) || game().enemigoSucces; }, kHypnosisSeconds)) {
                if (game().enemigoSucces) throw Caught("caught while standing on a spiral");
                return;
            }
            walkTo(level().marker("door.rest").pointAt(kBack * 1.5f));
        }
        FAIL() << "no spiral takes him to the maze";
    }
};

using InTheHive = FairStart<HiveRoute>;
using AtChristmas = FairStart<Christmas>;

TEST_P(InTheOffice, TheBossForgetsTheChaseAndLeavesWhoeverStaysAtTheStartAlone) {
    beginStory(GetParam());
    bossStart = markerAt("boss");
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

TEST_P(InTheOffice, WhoeverComesBackFromTheMazeFindsTheBossAtHisStart) {
    beginStory(GetParam());
    bossStart = markerAt("boss");
    const Vec3 napRoomDoor = markerAt("door.rest");
    const auto isBossByTheDoor = [&] { return distance(boss().object().position(), napRoomDoor) < kByTheDoor; };
    ASSERT_NO_FATAL_FAILURE(expectLeftAloneAtFirst());
    for (int visit = 0; visit < kCatches; ++visit) {
        // A continue goes on with the day in which he has been to the maze already, and the next catch ends the run.
        if (game().usadoContinue) return;
        try {
            ASSERT_NO_FATAL_FAILURE(fallIntoTheMaze());
            // He waits at the exit until the boss's round brings him by the nap room, unless the time runs out first.
            walkTo("MazeExit", kShortOfTheExit);
            if (stepUntil([&] { return isBossByTheDoor() || !hasControl(); }, 60) && hasControl()) {
                walkTo("MazeExit", 0.1f);
            }
        } catch (const Caught&) {
            // The boss met him on his way to the spiral.
        }
        ASSERT_NO_FATAL_FAILURE(startTheNextDay());
        ASSERT_NO_FATAL_FAILURE(expectLeftAloneAtFirst());
    }
}

TEST_P(InTheOffice, WhoeverTheChargeOrTheCyborgSendsBackFindsTheBossAtHisStart) {
    beginStory(GetParam());
    bossStart = markerAt("boss");
    takeTheShortCut();
    armTheDynamite();
    // The story's catches may have spent the continue already, and then either road ends the run.
    if (game().usadoContinue) return;
    // He stays beside the charge.
    ASSERT_NO_FATAL_FAILURE(startTheNextDay());
    ASSERT_NO_FATAL_FAILURE(expectLeftAloneAtFirst());

    if (game().usadoContinue) return;
    keepAt([this] { goToBase(); });
    walkIntoTheCyborg();
    ASSERT_NO_FATAL_FAILURE(startTheNextDay());
    ASSERT_NO_FATAL_FAILURE(expectLeftAloneAtFirst());
}

TEST_P(InTheHive, TheDarkBossForgetsTheChaseAndLeavesWhoeverStaysAtTheStartAlone) {
    begin(Controls::KeyboardAndMouse, GetParam());
    leaveTheQuarters();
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
