// The calendar of daily rewards, its reminders and what the rewards do to a level.

#include "frontend/adverts/InstanceADS.h"
#include "frontend/front_end_test.h"
#include "frontend/rewards/AppNotificationManager.h"
#include "frontend/rewards/DailyReward.h"
#include "frontend/rewards/GestorReward.h"

namespace vant {
namespace {

// Moves the wall clock, on which the rewards wait, apart from game time. calendar() looks its
// component up on every call, because each load of the menu builds a new one, and it needs a scene
// that has one.
class Rewards : public FrontEndTest {
protected:
    static DailyReward& calendar() { return *findComponent<DailyReward>(); }
    static const std::string& countdown() { return calendar().timeLeft->text; }
    // The clock jumps in one go; the 1.1 s of frames then let the countdown and the reminders
    // catch up with it.
    void letPass(std::chrono::seconds time) {
        setWallClock(wallClock() + time);
        stepSeconds(1.1f);
    }
};

TEST_F(Rewards, TheFirstLaunchStartsAnHoursWaitWithAReminderAtItsEnd) {
    const WallTime launch = wallClock();
    open();
    EXPECT_EQ(prefs::getString(prefKeys::lastClaimed), "2030-03-14 12:00:00");
    EXPECT_EQ(countdown(), "Time left: 00:59:59");
    // Claiming before the hour is over must do nothing, not even store a count.
    calendar().SumaDia();
    EXPECT_FALSE(prefs::has(prefKeys::DiaCogido));

    stepSeconds(1);
    // Asserted rather than expected, because the next line reads the first entry.
    ASSERT_EQ(notifications().pending().size(), 1);
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(notifications().pending()[0].deliveryTime - launch), 1h + 1s);

    // The reminder reaches a player who is in a level, and goes away by itself.
    playLevel();
    // More than a second has passed since the launch, so this hour reaches the reminder due after
    // 1 h and 1 s.
    letPass(1h);
    EXPECT_TRUE(hands::findShownText(translate("dailymsg")));
    stepSeconds(6);
    EXPECT_FALSE(hands::findShownText(translate("dailymsg")));
}

TEST_F(Rewards, AClaimGreysItsButtonAndRemindsOfTheNextReward) {
    open();
    letPass(1h);
    EXPECT_EQ(countdown(), "Reward available!");
    const Refs<Object>& buttons = calendar().btnReward;
    EXPECT_TRUE(buttons[0]->child(2)->isActiveSelf());
    EXPECT_FALSE(buttons[1]->child(2)->isActiveSelf());

    // The first call claims day 1 and starts a new wait. The second falls inside that wait, so the
    // count stays at 1.
    calendar().SumaDia();
    calendar().SumaDia();
    EXPECT_EQ(prefs::getInt(prefKeys::DiaCogido), 1);
    EXPECT_FALSE(buttons[0]->child(2)->isActiveSelf());
    EXPECT_EQ(buttons[0]->child(1)->get<Picture>()->color, colors::grey);
    EXPECT_EQ(buttons[1]->child(1)->get<Picture>()->color, colors::white);
    // No frame runs between the claim and this line, so the times can be compared exactly. The
    // wait after one claim is two hours.
    EXPECT_EQ(notifications().pending().back().deliveryTime, wallClock() + 2h);
}

TEST_F(Rewards, AReminderNeedsAPositiveDelayAndCanBeCancelled) {
    open();
    AppNotificationManager& reminders = *calendar().newNotify;
    reminders.SendNotificationFromUi(0);
    expectError("El tiempo de entrega");
    // A delay of 0 is refused with an error, and nothing is left to be watched.
    EXPECT_FALSE(reminders.updatePendingNotifications);

    reminders.SendNotificationFromUi(2);
    ASSERT_EQ(notifications().pending().size(), 1);
    EXPECT_EQ(notifications().pending()[0].title, "Come back!!");
    // Passes a copy, because the entry itself is removed from the list during the call.
    reminders.CancelPendingNotificationItem(Notification(notifications().pending()[0]));
    EXPECT_THAT(notifications().pending(), testing::IsEmpty());
}

TEST_F(Rewards, TheCountdownShowsWholeHoursAndEndsWhenAllAreClaimed) {
    prefs::setInt(prefKeys::DiaCogido, 7);
    // From 12:00:00 on the 14th to this time is 15:05:10, and the wait after seven claims adds 12
    // hours. That makes 27:05:10, shown a second later as 27:05:09: hours run past 24 instead of
    // turning into days.
    prefs::setString(prefKeys::lastClaimed, "2030-03-15 03:05:10");
    open();
    EXPECT_EQ(countdown(), "Time left: 27:05:09");
    letPass(28h);
    EXPECT_EQ(countdown(), "All rewards claimed!");
    calendar().SumaDia();
    // With nothing left to claim, the call must not move the stored time either.
    EXPECT_EQ(prefs::getString(prefKeys::lastClaimed), "2030-03-15 03:05:10");
}

TEST_F(Rewards, AnUnreadableTimeStartsTheWaitAgainAndLosesNoReward) {
    prefs::setInt(prefKeys::DiaCogido, 2);
    // A reward already owned, which the restart of the wait must leave alone.
    prefs::setInt(prefKeys::dailyReward(1), prefKeys::kRewardOwned);
    const auto expectRestart = [&] {
        open();
        expectError("Error al parsear fecha: ");
        // Two claims mean a wait of four hours. Both texts are accepted because its first second
        // may or may not have begun to count.
        EXPECT_THAT(countdown(), testing::AnyOf("Time left: 03:59:59", "Time left: 04:00:00"));
        EXPECT_EQ(prefs::getInt(prefKeys::dailyReward(1)), prefKeys::kRewardOwned);
    };
    // Among these are a date cut short, one with a month 13 and a run of 1,048,576 nines. Each
    // must end in a logged error and a fresh wait.
    for (const std::string& text :
         {std::string(), std::string("2030-03-1"), std::string("2030-13-40 25:00:00"), std::string(1 << 20, '9')}) {
        prefs::setString(prefKeys::lastClaimed, text);
        expectRestart();
    }
    // Now the key holds a number where text is expected, which must end the same way.
    prefs::setInt(prefKeys::lastClaimed, 5);
    expectRestart();
}

TEST_F(Rewards, ACountOutOfRangeIsReadAsTheNearestOne) {
    // The count is held between 0 and 7: -3 becomes 0, and 1 << 30, about a billion, becomes 7.
    for (const auto& [stored, read] : {std::pair(-3, 0), {1 << 30, 7}}) {
        prefs::setInt(prefKeys::DiaCogido, stored);
        open();
        EXPECT_EQ(calendar().diaReawrded, read);
    }
}

TEST_F(Rewards, ALevelAppliesExactlyThoseThatAreOwned) {
    // Four prizes start hidden and `parte2` starts visible, so any change seen later is the work
    // of the rewards.
    furnish = [&] {
        GestorReward& rewards = *stage.rewards;
        for (Ref<Object>* hidden : {&rewards.figHunter, &rewards.figDorn, &rewards.figCleaner, &rewards.superW}) {
            (*hidden = createObject("Prize"))->setActive(false);
        }
        rewards.parte2 = createObject("Part");
    };
    // Written before open(), since the level applies its rewards as it starts.
    for (int owned : {0, 3, 4, 5}) prefs::setInt(prefKeys::dailyReward(owned), prefKeys::kRewardOwned);
    // The key exists but does not hold kRewardOwned, so it must not count as owned.
    prefs::setInt(prefKeys::dailyReward(1), 1);
    open(sceneNames::Escena);
    const GestorReward& rewards = *stage.rewards;
    EXPECT_TRUE(rewards.figHunter->isActive());
    EXPECT_FALSE(rewards.figDorn->isActive());
    EXPECT_TRUE(rewards.figCleaner->isActive());
    EXPECT_TRUE(InstanceADS::Instance->purchasedAds);
    // This prize comes with a delay: still hidden after the few frames of open(), there one second
    // later.
    EXPECT_FALSE(rewards.superW->isActive());
    stepSeconds(1);
    EXPECT_TRUE(rewards.superW->isActive());
    EXPECT_FALSE(rewards.parte2->isActive());
}

}  // namespace
}  // namespace vant
