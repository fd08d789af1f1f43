#pragma once

#include "platform/scene.h"

namespace vant {

class AppNotificationManager;
class Label;
class ScrollView;
class UIEffects;

/// The calendar of seven rewards, each claimed after a wait.
class DailyReward : public Component {
public:
    static constexpr int kRewardCount = 7;
    static constexpr char DATE_FORMAT[] = "%Y-%m-%d %H:%M:%S";

    int diaReawrded = 0;      ///< Rewards claimed.
    bool puedeSumar = false;  ///< The next one can be claimed.
    bool isTimerRunning = false;
    int nextDelay = 0;  ///< Hours.
    Ref<Label> timeLeft;
    Ref<Label> MshReward;
    Ref<UIEffects> RewardCanvas;
    Refs<Object> btnReward;  ///< Each has three children: its label, its picture and its claim marker.
    Ref<ScrollView> myScroll;
    Ref<AppNotificationManager> newNotify;

    void InitializeSystem();
    /// Claims the next reward.
    void SumaDia();
    /// Opens the panel.
    void AbreScroll();
    /// Brings up the keyboard for the player's name.
    void SacaTeclado();
    void OnEnterChannelName(const std::string& lolas);
    /// The hours to wait for the next reward.
    int GetIntervaloHoras();
    WallTime GetLastClaimTime();
    void SaveLastClaimTime(WallTime time);
    void ApplyReward(int rewardId);
    void GiveReward();
    void UpdateTimeDisplay(std::chrono::milliseconds timeUntilNext);
    void SetRewardButtons();
    void StartLocalTimer();

private:
    void onFirstFrame() override;
    void DelayedInvoke();
    Routine LocalTimeCheckRoutine();
    Routine VerifyAndGiveReward();
    Routine UseKeyboard();
    std::chrono::milliseconds remainingWait();
    void judgeClaim();
    void grantAndRemind();
};

}  // namespace vant
