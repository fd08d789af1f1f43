#pragma once

#include "platform/scene.h"

namespace vant {

class Button;
class GameGestor;

/// Keeps adverts loaded for the whole run, shows them, and hands out the rewards of the videos.
class InstanceADS : public Component {
public:
    static inline Ref<InstanceADS> Instance;

    /// What a rewarded video is watched for.
    static constexpr int kTestReward = 0, kElevatorReward = 2, kBulletsReward = 3, kMissionReward = 5,
                         kContinueReward = 6, kHintReward = 7;

    int tipoVideo = kTestReward;
    bool purchasedAds = false;  ///< Free of adverts: rewards come without a video.
    bool testingads = false;
    bool videoVisto = false;  ///< A rewarded video opened a short while ago.
    bool recentWatched = false;
    float interstitialCooldown = 0;
    float cooldownDuration = 120;
    bool interAdsIsLoaded = false;
    bool rewardAdsLoaded = false;
    bool enGamePlay = false;  ///< A level is being played.
    Ref<Object> CanvasEdad;   ///< The age panel.
    Ref<Button> fallbackButton;
    bool reset = false;  ///< Deletes every preference when enabled.
    bool customAds = true;
    bool videoCompleto = false;

    void ShowRewardedAd(int modoReward);
    void ShowRewardedAds();
    /// Shows the forced interstitial, unless the player is spared it.
    void MostrarAdForzado();
    void ShowAdsVideo();
    void ShowAppOpenAd();
    /// Pauses the game as an advert would, and shows none.
    void ShowInterstitialAds();
    void TengoVideoReward() { rewardAdsLoaded = true; }
    void CustomAds();
    /// Passes the age step and starts the advert service.
    void SetAge();
    /// Hands out the reward that was last asked for.
    void DevuelvePremios();

private:
    void onWake() override;
    void onEnable() override;
    void onDisable() override;
    void onFirstFrame() override;
    void onFrame() override;
    void sceneWasLoaded(const std::string& name);

    void LoadAds();
    void serviceWasInitialised(bool success, const std::string& error);
    void setUpInterstitial();
    void setUpRewarded();
    void setUpAppOpen();
    void RewardOpened();
    void GiveReward();
    void markVideoSeen();
    void ResetVideoVisto() { videoVisto = false; }
    void startCooldown();
    void resumeGameplay() const;
    /// The level that rewards and the forced advert act on, while the game is in one.
    GameGestor* levelInPlay() const;
};

}  // namespace vant
