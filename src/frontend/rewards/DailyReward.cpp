/*
 * Runs a countdown to the next reward and hands it out when the player claims it. Two preferences
 * carry the state between sessions: the number of rewards claimed and the time of the last claim.
 * The wait is worked out from these two, and the timer routine sets puedeSumar once it has passed.
 * SumaDia then claims, and from the second reward on it first has TimeManager fetch the time and
 * checks the wait again.
 */
#include "frontend/rewards/DailyReward.h"

#include "common/preference_keys.h"
#include "common/text_entry.h"
#include "frontend/rewards/AppNotificationManager.h"
#include "frontend/rewards/TimeManager.h"
#include "platform/date_time.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/scroll_view.h"
#include "player/ui/UIEffects.h"

namespace vant {
namespace {

using namespace std::chrono_literals;

// Indexed by the rewards already claimed: 1 hour before the first, 2 before the second, 4 before
// the third, then 12 before each later one.
constexpr std::array kFirstWaitsInHours{1, 2, 4};
constexpr int kLaterWaitInHours = 12;
constexpr float kFirstReminderDelay = 1;
// The values are child indices, so they must follow the order of the children under each button.
enum ButtonChild { kLabel, kPicture, kClaimMarker };

WallTime now() { return TimeManager::sharedInstance->GetCurrentTime(); }

}  // namespace

void DailyReward::onFirstFrame() { InitializeSystem(); }

void DailyReward::InitializeSystem() {
    diaReawrded = std::clamp(prefs::getInt(prefKeys::DiaCogido), 0, kRewardCount);
    // With no claim stored yet, the present moment stands in for one, so the first reward comes an
    // hour later.
    if (!prefs::has(prefKeys::lastClaimed)) {
        callLater("DelayedInvoke", kFirstReminderDelay, &DailyReward::DelayedInvoke);
        SaveLastClaimTime(now());
    }
    StartLocalTimer();
    SetRewardButtons();
}

void DailyReward::DelayedInvoke() { newNotify->SendNotificationFromUi(kFirstWaitsInHours[0]); }

void DailyReward::SaveLastClaimTime(WallTime time) {
    // Written and read as UTC, so a change of time zone does not alter the wait.
    prefs::setString(prefKeys::lastClaimed, formatUtc(time, DATE_FORMAT));
}

WallTime DailyReward::GetLastClaimTime() {
    if (prefs::has(prefKeys::lastClaimed)) {
        std::string problem;
        if (const auto stored = parseUtc(prefs::getString(prefKeys::lastClaimed), DATE_FORMAT, &problem))
            return *stored;
        logError("Error al parsear fecha: {}", problem);
    }
    // Reached when nothing is stored or the text cannot be parsed. The wait then starts afresh
    // from now, and storing that time keeps the next call from starting it again.
    const WallTime time = now();
    SaveLastClaimTime(time);
    return time;
}

int DailyReward::GetIntervaloHoras() {
    const bool isEarly = diaReawrded >= 0 && diaReawrded < int(kFirstWaitsInHours.size());
    // Also leaves the result in nextDelay, which grantAndRemind passes on as the reminder's delay.
    nextDelay = isEarly ? kFirstWaitsInHours[diaReawrded] : kLaterWaitInHours;
    return nextDelay;
}

std::chrono::milliseconds DailyReward::remainingWait() {
    // With one reward claimed at 10:00 the next is due at 12:00, so 11:30 gives 30 minutes. Zero
    // or less means that the wait is over.
    const WallTime due = GetLastClaimTime() + std::chrono::hours(GetIntervaloHoras());
    return due - now();
}

void DailyReward::StartLocalTimer() {
    // Keeps a second countdown from running beside the first.
    if (isTimerRunning) return;
    isTimerRunning = true;
    start(LocalTimeCheckRoutine());
}

Routine DailyReward::LocalTimeCheckRoutine() {
    while (isTimerRunning) {
        if (const auto remaining = remainingWait(); remaining > 0ms) {
            UpdateTimeDisplay(remaining);
            co_await seconds(1);
        } else {
            puedeSumar = true;
            SetRewardButtons();
            isTimerRunning = false;
            UpdateTimeDisplay(0ms);
        }
    }
}

void DailyReward::UpdateTimeDisplay(std::chrono::milliseconds timeUntilNext) {
    if (timeUntilNext > 0ms) {
        // Splits the time into its parts: 3,725,000 ms shows as 01:02:05.
        const std::chrono::hh_mm_ss time(timeUntilNext);
        timeLeft->text = fmt::format("{}: {:02}:{:02}:{:02}", translate("Time left"), time.hours().count(),
                                     time.minutes().count(), time.seconds().count());
    } else if (diaReawrded < kRewardCount) {
        timeLeft->setKey("Reward available!");
    } else {
        timeLeft->setKey("All rewards claimed!");
        isTimerRunning = false;
    }
}

void DailyReward::SetRewardButtons() {
    for (int i = 0; i < int(btnReward.size()); ++i) {
        const Object& button = *btnReward[i];
        const Color tint = i < diaReawrded ? colors::grey : colors::white;
        // With two rewards claimed, buttons 0 and 1 are grey and button 2 alone can show the
        // marker, once puedeSumar is set.
        button.child(kClaimMarker)->setActive(i == diaReawrded && puedeSumar);
        button.child(kLabel)->get<Label>()->color = tint;
        button.child(kPicture)->get<Picture>()->color = tint;
        button.get<Picture>()->color = tint;
    }
}

void DailyReward::SumaDia() {
    if (!puedeSumar) return;
    // Cleared before the server is asked, so that a second press during the wait for its reply
    // does nothing.
    puedeSumar = false;
    if (diaReawrded >= kRewardCount) return;
    if (diaReawrded == 0) {
        grantAndRemind();
    } else {
        start(VerifyAndGiveReward());
    }
}

Routine DailyReward::VerifyAndGiveReward() {
    return TimeManager::sharedInstance->GetTimeFromServer([this] { judgeClaim(); });
}

void DailyReward::judgeClaim() {
    if (remainingWait() <= 0ms) {
        grantAndRemind();
        return;
    }
    puedeSumar = false;
    SetRewardButtons();
    // StartLocalTimer returns at once while this flag is set, so it is cleared to let the
    // countdown start again.
    isTimerRunning = false;
    StartLocalTimer();
}

void DailyReward::grantAndRemind() {
    GiveReward();
    newNotify->SendNotificationFromUi(nextDelay);
}

void DailyReward::GiveReward() {
    // The count before the increment is the index of the reward, from 0. The new time and count
    // must both be in place before the timer starts, since it works out the next wait from them.
    ApplyReward(diaReawrded);
    SaveLastClaimTime(now());
    prefs::setInt(prefKeys::DiaCogido, ++diaReawrded);
    puedeSumar = false;
    SetRewardButtons();
    StartLocalTimer();
}

void DailyReward::ApplyReward(int rewardId) {
    logInfo("Reward {0} CLAIMED!", rewardId);
    if (rewardId >= 0 && rewardId < kRewardCount)
        prefs::setInt(prefKeys::dailyReward(rewardId), prefKeys::kRewardOwned);
}

void DailyReward::AbreScroll() {
    diaReawrded = std::min(diaReawrded, kRewardCount - 1);
    myScroll->scrollToStart();
    RewardCanvas->DoFadeIn();
}

void DailyReward::SacaTeclado() {
    MshReward->setKey("rew1");
    start(UseKeyboard());
}

Routine DailyReward::UseKeyboard() { return askForText(this, &DailyReward::OnEnterChannelName); }

void DailyReward::OnEnterChannelName(const std::string& lolas) { prefs::setString(prefKeys::NameSion, lolas); }

}  // namespace vant
