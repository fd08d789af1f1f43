/*
 * Drives adverts, game services, notifications and review prompts as a game would, and compares
 * the callbacks they send with an expected list. Answers arrive in later frames, so requests are
 * followed by steps before anything is checked. The fixture's list outlives a restart of the world
 * while the listeners do not, which is why the helpers that start a service run again after one.
 * The date test at the end needs no world, but changes the time zone of the whole process while it
 * runs.
 */
#include "platform/adverts.h"
#include "platform/date_time.h"
#include "platform/game_services.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/reviews.h"
#include "platform/storage.h"
#include "support/full_disk.h"
#include "support/world_test.h"

namespace vant {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class Services : public WorldTest {
protected:
    // Listens to four events of the rewarded slot but not to loadFailed, which the retry test
    // connects for itself.
    void startAdverts() {
        adverts().setConsent({});
        adverts().initialise();
        stepFrames();
        AdvertSlot& video = adverts().rewarded;
        video.opened.add([this] { heard.push_back("opened"); });
        video.openFailed.add([this] { heard.push_back("openFailed"); });
        video.earned.add([this] { heard.push_back("earned"); });
        video.closed.add([this] { heard.push_back("closed"); });
    }

    void showVideo() {
        adverts().rewarded.load();
        // The load needs a frame to finish before the video can be shown.
        stepFrames();
        adverts().rewarded.show("test");
    }

    void signIn() {
        gameServices().activate();
        gameServices().signIn(expectSuccess);
        // Signing in is not done when the call returns; the frame played next completes it.
        EXPECT_FALSE(gameServices().isSignedIn());
        stepFrames();
    }

    void startNotifications() {
        notifications().initialise();
        // The listeners must be in place before the frames below, in which reminders that fell due
        // while the world was closed are reported.
        notifications().delivered.add([this](const Notification& one) { heard.push_back("delivered " + one.title); });
        notifications().expired.add([this](const Notification& one) { heard.push_back("expired " + one.title); });
        stepFrames(3);
    }

    static void expectSuccess(ServiceStatus status) { EXPECT_EQ(status, ServiceStatus::Success); }

    std::vector<std::string> heard;
};

TEST_F(Services, AVideoIsEarnedOnlyWhenWatchedToItsEndAndIsThenUsedUp) {
    startAdverts();
    // The video has to play to its end on unscaled time, as a game is often paused behind it.
    setTimeScale(0);
    showVideo();
    EXPECT_TRUE(heard.empty());
    // Closes the card one second early, then plays two seconds more to show that the reward does
    // not come late.
    stepSeconds(AdvertService::kRewardedSeconds - 1);
    adverts().closeCard();
    stepSeconds(2);
    EXPECT_THAT(heard, ElementsAre("opened", "closed"));

    heard.clear();
    showVideo();
    stepSeconds(AdvertService::kRewardedSeconds + 0.2f);
    // No load comes before this show, so openFailed tells that the watched video was used up.
    adverts().rewarded.show();
    stepFrames();
    EXPECT_THAT(heard, ElementsAre("opened", "earned", "closed", "openFailed"));
}

TEST_F(Services, RetryingAFailedLoadAtOnceCannotSpin) {
    options.settings["adverts"] = "off";
    restartWorld();
    startAdverts();
    int failures = 0;
    // Loads again from inside the failure itself. Each failure takes kFailedLoadSeconds to arrive,
    // so 3.5 of these spans hold exactly three; if it came at once, this listener would go round
    // without end.
    adverts().rewarded.loadFailed.add([&] {
        ++failures;
        adverts().rewarded.load();
    });
    adverts().rewarded.load();
    stepSeconds(AdvertService::kFailedLoadSeconds * 3.5f);
    EXPECT_EQ(failures, 3);
}

TEST_F(Services, TheProfileTheBestScoresAndSavedGamesOutlastTheRun) {
    // The length is given because the text ends in a zero byte, which a plain C string would drop;
    // saved games must keep any bytes.
    const std::string bytes("two\nlines\0", 10);
    signIn();
    const std::string id = gameServices().profile().id;
    // Reports 12 down to 1, so the best score on this board is the last to arrive.
    // kEntriesPerBoard can be at most 12 for the size check below to hold.
    for (int score = 12; score > 0; --score) gameServices().reportScore("laps", score, expectSuccess);
    gameServices().commitSavedGame({"slot"}, "a\ndescription", bytes, expectSuccess);
    // A name that leads out of the folder is refused with BadRequest, which stays first in the
    // list across the restart.
    gameServices().commitSavedGame({"../slot"}, "", "",
                                   [this](ServiceStatus status) { heard.emplace_back(describe(status)); });
    stepFrames();

    restartWorld();
    signIn();
    EXPECT_EQ(gameServices().profile().id, id);
    const std::vector<LeaderboardEntry> board = gameServices().leaderboard("laps");
    ASSERT_EQ(board.size(), GameServices::kEntriesPerBoard);
    EXPECT_EQ(board.front().score, 1);
    for (const char* name : {"slot", "other"}) {
        gameServices().readSavedGame(
            {name}, [this](ServiceStatus, const auto& read) { heard.push_back(read.value_or("none")); });
    }
    stepFrames();
    EXPECT_THAT(heard, ElementsAre("BadRequest", bytes, "none"));
}

TEST_F(Services, NotificationsAreDeliveredDuringPlayAndExpireWhenMissed) {
    startNotifications();
    const auto schedule = [](const char* title, std::chrono::seconds delay, bool reschedule = false) {
        const int id = notifications().create()->id;
        notifications().schedule({id, title, "", wallClock() + delay, {}, reschedule});
        return id;
    };
    schedule("soon", 2s);
    // Due at the same moment as "soon", so its absence from the list is due to the cancelling.
    notifications().cancel(schedule("cancelled", 2s));
    schedule("missed", 1h);
    schedule("kept", 1h, true);
    schedule("later", 3h);
    stepSeconds(3);
    EXPECT_THAT(heard, ElementsAre("delivered soon"));

    // Two hours on, both reminders set for one hour are overdue: "missed" expires, "kept" is
    // delivered because it asked to be rescheduled, and "later" still has almost an hour to go.
    setWallClock(wallClock() + 2h);
    restartWorld();
    startNotifications();
    EXPECT_THAT(heard, ElementsAre("delivered soon", "expired missed", "delivered kept"));
    ASSERT_EQ(notifications().pending().size(), 1u);
    // Numbering goes on above the stored reminders; if it began anew, a new reminder could share
    // an id with a pending one.
    EXPECT_GT(notifications().create()->id, notifications().pending()[0].id);
}

TEST_F(Services, AReminderThatTheFullDiskRefusedIsStoredAtTheNextWriteOfAnyFile) {
    startNotifications();
    {
        // Writes fail until this object leaves its scope.
        const FullDisk full;
        notifications().schedule({notifications().create()->id, "refused", "", wallClock() + 1h});
    }
    expectError("notifications.json could not be written");
    // Saving an unrelated file is enough to bring the refused reminder to disk as well.
    prefs::setInt("anything", 1);
    prefs::save();
    EXPECT_THAT(readFile(options.dataFolder / "notifications.json").value_or(""), testing::HasSubstr("refused"));

    {
        // Here no other file is saved before the restart, so closing the world has to store the
        // reminder.
        const FullDisk full;
        notifications().schedule({notifications().create()->id, "refused at the end", "", wallClock() + 1h});
    }
    restartWorld();
    startNotifications();
    EXPECT_EQ(notifications().pending().size(), 2u);
    expectError("notifications.json could not be written");
}

TEST_F(Services, AReviewTicketOpensThePromptOnce) {
    reviews().promptOpened.add([this] { heard.push_back("prompt"); });
    const ReviewStep request = reviews().request();
    stepFrames();
    // The same ticket is used twice in a row: the first launch stays open until the player rates,
    // the second fails without a second prompt.
    const ReviewStep launch = reviews().launch(request->ticket), again = reviews().launch(request->ticket);
    stepFrames(5);
    EXPECT_THAT(heard, ElementsAre("prompt"));
    EXPECT_FALSE(launch->isDone);
    EXPECT_TRUE(again->failed);

    reviews().rate(4);
    stepFrames();
    EXPECT_TRUE(launch->isDone && !launch->failed);
    EXPECT_EQ(reviews().storedRating(), 4);
}

TEST(DateTime, ReadsTheCommonFormsInTheirZonesAndNothingElse) {
    setenv("TZ", "XXX-2", 1);  // Two hours ahead of UTC.
    // The C library takes up a changed TZ when tzset is called.
    tzset();
    const WallTime noon = std::chrono::sys_days(2031y / 5 / 6) + 12h;
    // Texts without a zone are local, so 14:00 here is 12:00 UTC; 09:30 at -02:30 is 12:00 UTC
    // too. With slashes and the year last, the month comes first.
    for (const char* text :
         {"2031-05-06T12:00:00Z", "2031-05-06 09:30:00-02:30", "2031-05-06T13:00:00.000000+0100",
          "Tue, 06 May 2031 12:00:00 GMT", "2031-05-06 14:00:00", "5/6/2031 2:00:00 PM", " 2031/05/06 14:00 "}) {
        EXPECT_EQ(parseDateTime(text), noon) << text;
    }
    for (const char* text :
         {"", "noon", "2031-13-06 12:00:00", "2031-02-30", "2031-05-06 25:00:00", "2031-05-06 12:00:00 x"}) {
        EXPECT_EQ(parseDateTime(text), std::nullopt) << text;
    }
    EXPECT_EQ(parseUtc(formatUtc(noon, kUtcFormat), kUtcFormat), noon);
    // The exact format insists on two digits for month and day.
    EXPECT_EQ(parseUtc("2031-5-6T12:00:00Z", kUtcFormat), std::nullopt);
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace vant
