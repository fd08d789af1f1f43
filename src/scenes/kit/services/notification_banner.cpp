/*
 * Keeps one banner on the screen, clear until a notification is delivered. A single countdown
 * drives it: delivery sets the texts and restarts the time, and the frame handler turns the time
 * left into opacity. There is no queue, so a new notification replaces the one in view.
 */
#include "platform/audio.h"
#include "platform/notifications.h"
#include "scenes/kit/services/service_screens.h"
#include "scenes/kit/style/style.h"

namespace vant {

using namespace style;

namespace {

constexpr Vec2 kSize{560, 88};
constexpr float kShownSeconds = 6, kFadeSeconds = 0.3f;
constexpr float kIconSize = 44;

/// Shows a notification for a few seconds at the top of the screen, without getting in the player's way.
class NotificationBanner : public Component {
public:
    Ref<FadeGroup> banner;
    Ref<Label> title, body;

    void show(const Notification& notification) {
        title->text = notification.title;
        body->text = notification.body;
        secondsLeft_ = kShownSeconds;
        audio::play("Notification");
    }

private:
    void onFrame() override {
        // Uses unscaled time, so the banner also runs out while the game's time is slowed or
        // stopped.
        secondsLeft_ = std::max(0.0f, secondsLeft_ - unscaledFrameTime());
        // The smaller of time left and time gone fades both ends: 5.85 seconds left means 0.15
        // gone and half opacity, while 3 left is clamped to 1.
        banner->alpha = clamp01(std::min(secondsLeft_, kShownSeconds - secondsLeft_) / kFadeSeconds);
    }

    float secondsLeft_ = 0;
};

}  // namespace

void addNotificationBanner(Object& screen) {
    auto& notifier = screen.add<NotificationBanner>();
    Object& banner = at(card(safeArea(screen), "Notification"), anchor::top, {0, -kPadding}, kSize);
    notifier.banner = banner.add<FadeGroup>();
    notifier.banner->alpha = 0;
    // The banner stays active when clear, and would otherwise catch the pointer there.
    notifier.banner->blocksPointer = false;
    at(icon(banner, Icon::Gift, kIconSize, kAccent), anchor::left, {2 * kGap, 0});

    Object& lines = column(banner, kGap / 3);
    rectOf(lines).fill({kIconSize + 4 * kGap, kGap});
    notifier.title = text(lines, "", anchor::left);
    notifier.title->style.bold = true;
    notifier.body = caption(lines, "", anchor::left);
    notifications().delivered.add(notifier, &NotificationBanner::show);
}

}  // namespace vant
