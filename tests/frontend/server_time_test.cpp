// The server's clock, against a real HTTPS server on this machine.

#include <atomic>

#include "frontend/front_end_test.h"
#include "frontend/rewards/DailyReward.h"
#include "frontend/rewards/TimeManager.h"
#include "support/loopback_server.h"

namespace vant {
namespace {

// Points the game at an HTTPS server on this machine and has it trust that server's certificate. A
// test picks the reply and relaunches so that the settings take effect. It then compares what
// TimeManager answers with the server's time and with the device's own clock.
class ServerTime : public FrontEndTest {
protected:
    // The body runs after the member initialisers, so server is already built here although it is
    // declared last.
    ServerTime() {
        options.settings["time-host"] = server.host();
        options.settings["trusted-certificates"] = server.certificateFile();
    }

    static TimeManager& clock() { return *TimeManager::sharedInstance; }
    static DailyReward& calendar() { return *findComponent<DailyReward>(); }
    void serve(std::string body, int status = 200) { server.serve("/getdate.php", {std::move(body), status}); }

    /// The game seconds until it calls back.
    float synchronise() {
        const float start = gameTime();
        int calls = 0;
        clock().start(clock().GetTimeFromServer([&calls] { ++calls; }));
        EXPECT_TRUE(stepInRealTimeUntil([&] { return calls > 0; }));
        const float taken = gameTime() - start;
        // Waits out one more retry delay before counting, so that a second callback from a late
        // retry would show up. This wait is not in the returned time, which was taken above.
        stepSeconds(TimeManager::RETRY_DELAY + 1);
        EXPECT_EQ(calls, 1);
        return taken;
    }

    /// The first reward was claimed at noon, and the device says that it is that much later.
    void claimSecondRewardAt(std::chrono::hours deviceTime) {
        prefs::setInt(prefKeys::DiaCogido, 1);
        prefs::setString(prefKeys::lastClaimed, "2030-03-14 12:00:00");
        setWallClock(wallClock() + deviceTime);
        relaunch();
        // The device's clock alone decides this text; the server is asked when the button is
        // clicked. Reward1 is the second reward, counted from zero.
        EXPECT_EQ(calendar().timeLeft->text, "Reward available!");
        click("Rewards");
        click("Reward1");
        ASSERT_TRUE(stepInRealTimeUntil([] { return clock().isInitialized; }));
    }

    LoopbackServer server{LoopbackServer::Scheme::Https};
};

TEST_F(ServerTime, ADeviceClockSetAheadCannotClaimTheSecondReward) {
    serve(R"({"datetime": "2030-03-14T12:30:00Z", "zone": "ignored"})");
    claimSecondRewardAt(48h);
    EXPECT_EQ(prefs::getInt(prefKeys::DiaCogido), 1);
    EXPECT_FALSE(prefs::has(prefKeys::dailyReward(1)));
    // The second reward falls due two hours after the first: claimed at 12:00, due at 14:00, and
    // the server says 12:30, which leaves 01:30:00.
    EXPECT_EQ(calendar().timeLeft->text, "Time left: 01:30:00");
    EXPECT_FALSE(calendar().btnReward[1]->child(2)->isActiveSelf());

    // Nor does setting it ahead again, now that the server has been heard.
    setWallClock(wallClock() + 48h);
    // Gives the countdown time to run out by the advanced clock, so that the button can be clicked
    // again.
    stepSeconds(1.1f);
    click("Reward1");
    ASSERT_TRUE(stepInRealTimeUntil([] { return calendar().isTimerRunning; }));
    // One request for each click: the earlier answer is not reused, and the new one starts the
    // countdown again.
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(prefs::getInt(prefKeys::DiaCogido), 1);
}

TEST_F(ServerTime, AClaimThatTheServerConfirmsIsStampedWithItsTime) {
    // 16:00 at +02:00 is 14:00 UTC, exactly two hours after the claim. The limit itself is
    // therefore enough, and the stamp is written in UTC.
    serve(R"({"datetime": "2030-03-14T16:00:00+02:00"})");
    claimSecondRewardAt(48h);
    EXPECT_EQ(prefs::getInt(prefKeys::dailyReward(1)), prefKeys::kRewardOwned);
    EXPECT_EQ(prefs::getString(prefKeys::lastClaimed), "2030-03-14 14:00:00");

    // After an answer the clock moves on with the device's, so ten minutes there are ten minutes
    // here.
    const WallTime before = clock().GetCurrentTime();
    setWallClock(wallClock() + 10min);
    EXPECT_EQ(clock().GetCurrentTime() - before, 10min);
}

TEST_F(ServerTime, AnUnreachableServerLeavesTheClaimToTheDevicesClockAfterTwoPauses) {
    server.stop();
    claimSecondRewardAt(2h);
    // Three attempts have two pauses between them, and the claim waits for both before it falls
    // back on the device.
    EXPECT_GE(timeInScene(), 2 * TimeManager::RETRY_DELAY);
    EXPECT_EQ(prefs::getInt(prefKeys::DiaCogido), 2);
}

TEST_F(ServerTime, AFailingServerIsAskedThreeTimesFiveSecondsApart) {
    // The body is a readable date, so the status alone has to make the attempt fail.
    serve(R"({"datetime": "2001-01-01T00:00:00Z"})", 503);
    relaunch();
    EXPECT_GE(synchronise(), 2 * TimeManager::RETRY_DELAY);
    EXPECT_EQ(server.requestCount(), 3);
    EXPECT_EQ(clock().GetCurrentTime(), wallClock());

    // A request to a malformed address takes no time of its own, which leaves just the two pauses.
    options.settings["time-host"] = "no such host";
    relaunch();
    // Two pauses of five seconds make 10. The check above is a lower bound because real requests
    // add time of their own.
    EXPECT_NEAR(synchronise(), 10, 0.2f);
}

TEST_F(ServerTime, AnUntrustedCertificateIsNotBelieved) {
    serve(R"({"datetime": "2001-01-01T00:00:00Z"})");
    options.settings.erase("trusted-certificates");
    relaunch();
    synchronise();
    // The TLS handshake fails before a request is sent, so the server counts none.
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(clock().GetCurrentTime(), wallClock());
}

TEST_F(ServerTime, WithNoHostTheDevicesClockAnswersAtOnce) {
    options.settings.clear();
    relaunch();
    // Exactly zero: without a host there is neither an attempt nor a pause.
    EXPECT_EQ(synchronise(), 0);
    EXPECT_EQ(clock().GetCurrentTime(), wallClock());
}

TEST_F(ServerTime, TheStrictParserTakesItsOneFormAndOtherwiseTheDevicesTime) {
    EXPECT_EQ(TimeManager::ParseDateTime("07-20-2031/18:05:09"),
              std::chrono::sys_days(2031y / 7 / 20) + 18h + 5min + 9s);
    EXPECT_EQ(TimeManager::ParseDateTime("2031-07-20 18:05:09"), wallClock());
}

TEST_F(ServerTime, ABadReplyCountsAsAFailedAttempt) {
    // Stops short of the closing brace. Alone it is a truncated reply; the last entry closes it
    // after a mebibyte of spaces, so there the size is what has to be refused.
    const std::string good = R"({"datetime": "2001-01-01T00:00:00Z")";
    const std::vector<std::string> replies{"",
                                           good,
                                           R"({"datetime": ""})",
                                           R"({"datetime": 978307200})",
                                           R"(["2001-01-01T00:00:00Z"])",
                                           std::string(30000, '[') + std::string(30000, ']'),
                                           good + std::string(1 << 20, ' ') + "}"};
    // Shared with the handler, which copies the pointer and so sees the loop's increments. It is
    // atomic because the handler may run on another thread than the test.
    const auto asked = std::make_shared<std::atomic<size_t>>();
    server.serve("/getdate.php", [=] { return LoopbackServer::Answer{replies.at(*asked)}; });
    relaunch();
    // The index moves on after synchronise() returns, so all three attempts get the same bad reply
    // and the running total grows by three a round.
    for (; *asked < replies.size(); ++*asked) {
        synchronise();
        EXPECT_EQ(server.requestCount(), 3 * (*asked + 1));
        EXPECT_EQ(clock().GetCurrentTime(), wallClock()) << "reply " << *asked;
    }
}

}  // namespace
}  // namespace vant
