#pragma once

#include "platform/notifications.h"
#include "platform/scene.h"

namespace vant {

/// Schedules the reminder of the next daily reward.
class AppNotificationManager : public Component {
public:
    Ref<NotificationService> manager;
    std::string rewardTitle = "Come back!!";
    std::string rewardDesc = "Get your daily reward!!";
    bool updatePendingNotifications = false;  ///< The list of pending ones has changed.

    /// Despite its name, the argument counts hours.
    void SendNotificationFromUi(int minutes);
    void SendNotification(std::string title, std::string body, WallTime deliveryTime,
                          std::optional<int> badgeNumber = {}, bool reschedule = false);
    void CancelPendingNotificationItem(const Notification& itemToCancel);

private:
    void onEnable() override;
    void onDisable() override;
    void onFirstFrame() override;
    void onAppFocus(bool focused) override;
    Routine initialise();
    Routine flagChangeNextFrame();
    void subscribe();
    void DelayedString();
};

}  // namespace vant
