#pragma once

#include "platform/scene.h"

namespace vant {

/// A clock taken from our server, which the player cannot move by setting the device's.
class TimeManager : public Component {
public:
    static inline Ref<TimeManager> sharedInstance;

    static constexpr char kHostSetting[] = "time-host";
    static constexpr int MAX_RETRIES = 3;
    static constexpr float RETRY_DELAY = 5;

    /// The server's reply.
    struct TimeResponse {
        std::string datetime;
    };

    WallTime currentServerTime;
    WallTime lastSyncTime;  ///< The device's time when `currentServerTime` was taken.
    bool isInitialized = false;

    /// Empty when no host is set. The device's own clock then answers.
    static std::string TIME_URL();

    WallTime GetCurrentTime() const;
    /// Asks the server, falls back on the device's clock if it cannot be reached, and then calls back.
    Routine GetTimeFromServer(std::function<void()> callback);
    /// Reads "MM-dd-yyyy/HH:mm:ss" as UTC. Any other text gives the device's time.
    static WallTime ParseDateTime(std::string dateTimeStr);

private:
    void onWake() override;
    void onFirstFrame() override;
};

}  // namespace vant
