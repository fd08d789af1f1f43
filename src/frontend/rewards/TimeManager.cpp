/*
 * Keeps a clock as a pair of times, the server's and the device's at the same moment, and carries
 * it forward by the device time passed since. Until GetTimeFromServer has finished once,
 * GetCurrentTime answers with the device's clock.
 */
#include "frontend/rewards/TimeManager.h"

#include "common/singleton.h"
#include "platform/date_time.h"
#include "platform/device.h"
#include "platform/https.h"
#include "platform/json.h"

namespace vant {
namespace {

constexpr DownloadLimits kReplyLimits{.seconds = 10, .bytes = 64 << 10};

std::optional<WallTime> timeInReply(std::string_view body) {
    // A body that does not parse is replaced by an empty Json, so the lookup needs no branch of
    // its own.
    const std::optional<std::string> datetime = Json::parse(body).value_or(Json())["datetime"].asString();
    const TimeManager::TimeResponse response{datetime.value_or("")};
    return parseDateTime(response.datetime);
}

}  // namespace

void TimeManager::onWake() {
    claimInstance(sharedInstance, *this);
    keepAcrossScenes(object());
}

void TimeManager::onFirstFrame() { currentServerTime = lastSyncTime = wallClock(); }

std::string TimeManager::TIME_URL() {
    const std::string host = device::setting(kHostSetting);
    return host.empty() ? "" : "https://" + host + "/getdate.php";
}

WallTime TimeManager::GetCurrentTime() const {
    // If the server said 12:00 when the device said 15:00, then at 15:10 on the device this gives
    // 12:10.
    return isInitialized ? currentServerTime + (wallClock() - lastSyncTime) : wallClock();
}

Routine TimeManager::GetTimeFromServer(std::function<void()> callback) {
    const std::string address = TIME_URL();
    std::optional<WallTime> serverTime;
    for (int attempt = 0; !address.empty() && !serverTime && attempt < MAX_RETRIES; ++attempt) {
        // Pauses come before the second and third attempts, none before the first. A reply without
        // a readable time counts as a failed attempt too.
        if (attempt > 0) co_await seconds(RETRY_DELAY);
        const Download reply = Download::text(address, kReplyLimits);
        co_await until([&] { return reply.isDone(); });
        if (reply.succeeded()) serverTime = timeInReply(reply.body());
    }
    lastSyncTime = wallClock();
    // When no attempt succeeded both times are equal, so GetCurrentTime matches the device's
    // clock. The callback runs in that case as well.
    currentServerTime = serverTime.value_or(lastSyncTime);
    isInitialized = true;
    callback();
}

WallTime TimeManager::ParseDateTime(std::string dateTimeStr) {
    // The slash between date and time becomes a space to fit the format below, which puts the
    // month first.
    std::ranges::replace(dateTimeStr, '/', ' ');
    return parseUtc(dateTimeStr, "%m-%d-%Y %H:%M:%S").value_or(wallClock());
}

}  // namespace vant
