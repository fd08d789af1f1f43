/*
 * Passes reminders to the notification service and raises updatePendingNotifications whenever the
 * pending list may have changed. The service is initialised from the first frame on, and its
 * events are subscribed to both on enabling and once it is ready. The reminder's texts start as
 * English defaults and are replaced by translations shortly afterwards.
 */
#include "frontend/rewards/AppNotificationManager.h"

#include "platform/localization.h"

namespace vant {
namespace {

constexpr float kTranslationDelay = 1;

}  // namespace

void AppNotificationManager::onFirstFrame() {
    start(initialise());
    // A reminder sent from the UI before this call has run still carries the default texts.
    callLater("DelayedString", kTranslationDelay, &AppNotificationManager::DelayedString);
}

Routine AppNotificationManager::initialise() {
    manager->initialise();
    co_await until([this] { return manager->isInitialised(); });
    subscribe();
}

void AppNotificationManager::onEnable() {
    if (manager) subscribe();
}

void AppNotificationManager::onDisable() {
    if (!manager) return;
    // Handlers are removed by owner, so this also clears the way for subscribe to add them again
    // without doubling them.
    manager->delivered.remove(*this);
    manager->expired.remove(*this);
}

void AppNotificationManager::subscribe() {
    onDisable();  // Both enabling and the end of the initialisation come here.
    manager->delivered.add(*this, [this] { start(flagChangeNextFrame()); });
    manager->expired.add(*this, [](const Notification& missed) { logInfo("Reminder {} has expired", missed.id); });
}

void AppNotificationManager::onAppFocus(bool focused) {
    if (focused) start(flagChangeNextFrame());
}

Routine AppNotificationManager::flagChangeNextFrame() {
    // The flag goes up one frame after the event, not during its delivery.
    co_await nextFrame();
    updatePendingNotifications = true;
}

void AppNotificationManager::DelayedString() {
    rewardTitle = translate("btnRew");
    rewardDesc = translate("dailymsg");
}

void AppNotificationManager::SendNotificationFromUi(int minutes) {
    if (minutes <= 0) {
        logError("El tiempo de entrega debe ser mayor que 0 minutos.");
        return;
    }
    // The number is added as hours: 4 schedules the reminder four hours from now by the device's
    // clock.
    SendNotification(rewardTitle, rewardDesc, wallClock() + std::chrono::hours(minutes));
}

void AppNotificationManager::SendNotification(std::string title, std::string body, WallTime deliveryTime,
                                              std::optional<int> badgeNumber, bool reschedule) {
    const std::optional<Notification> blank = manager->create();
    // Without a blank notification there is no id to schedule under, so nothing is sent and the
    // flag stays as it is.
    if (!blank) return;
    manager->schedule({blank->id, std::move(title), std::move(body), deliveryTime, badgeNumber, reschedule});
    updatePendingNotifications = true;
}

void AppNotificationManager::CancelPendingNotificationItem(const Notification& itemToCancel) {
    manager->cancel(itemToCancel.id);
    updatePendingNotifications = true;
}

}  // namespace vant
