// Requests and rewards. The advert service's start and its callbacks are in InstanceADS_service.cpp.

#include "frontend/adverts/InstanceADS.h"

#include "common/log_text.h"
#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "common/singleton.h"
#include "flow/game/GameGestor.h"
#include "frontend/adverts/AdsGestion.h"
#include "frontend/menu/AjustesMenu.h"
#include "platform/adverts.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "platform/ui/button.h"
#include "player/ui/UIEffects.h"

namespace vant {

// The object outlives scene changes because the reward asked for, the cooldown and the advert
// listeners must last from one level to the next.
void InstanceADS::onWake() {
    claimInstance(Instance, *this);
    keepAcrossScenes(object());
}

// Pairs with onDisable, which takes the scene listener off again.
void InstanceADS::onEnable() {
    sceneLoaded().add(*this, &InstanceADS::sceneWasLoaded);
    // This also deletes the Edad entry, which onFirstFrame looks for before it skips the age
    // panel.
    if (reset) prefs::removeAll();
    logInfo("Running on the store's PC edition: {}", device::isPcStore());
}

void InstanceADS::onDisable() {
    logInfo("The advert manager is disabled");
    sceneLoaded().remove(*this);
}

// Scenes with other names leave the flag as it was, which is why levelInPlay also looks at the
// GameGestor instance.
void InstanceADS::sceneWasLoaded(const std::string& name) {
    if (name == sceneNames::MainMenu) enGamePlay = false;
    if (name == sceneNames::Christmas || name == sceneNames::Escena) enGamePlay = true;
}

// The advert service starts only through SetAge. Outside the store's PC edition that happens at
// once; on it, a stored Edad entry is needed, and without one the age panel fades in and the
// service waits.
void InstanceADS::onFirstFrame() {
    if (!device::isPcStore()) {
        SetAge();
    } else if (prefs::has(prefKeys::Edad)) {
        SetAge();
        if (fallbackButton) fallbackButton->focus();
    } else if (CanvasEdad) {
        CanvasEdad->setActive(true);
        CanvasEdad->get<UIEffects>()->DoFadeIn();
    }
}

// Counts down the pause between forced adverts. With 0.01 s left, a frame of 0.016 s takes it
// below zero, so the flag is cleared and the rest set back to 0.
void InstanceADS::onFrame() {
    if (!recentWatched || interstitialCooldown <= 0) return;
    interstitialCooldown -= frameTime();
    if (interstitialCooldown > 0) return;
    recentWatched = false;
    interstitialCooldown = 0;
    logInfo("✅ Cooldown de intersticiales completado. Puede mostrar videos nuevamente.");
}

// May be null, in a menu or between levels, so callers test the result before using it.
GameGestor* InstanceADS::levelInPlay() const {
    // The flag outlasts a level that a scene change left while a video played, such as for the closing scene.
    return enGamePlay ? GameGestor::Instance.get() : nullptr;
}

void InstanceADS::ShowRewardedAd(int modoReward) {
    logInfo("Rewarded video requested; free of adverts: {}", purchasedAds);
    // Stored before either path, since DevuelvePremios learns the reward from this field alone. A
    // later request overwrites it.
    tipoVideo = modoReward;
    // Without a video the reward is handed out before this call returns, so callers must have
    // their own state ready first.
    if (testingads || purchasedAds) {
        DevuelvePremios();
        return;
    }
    logInfo("Reward {} needs a video", tipoVideo);
    ShowRewardedAds();
}

// With nothing loaded the request ends here: no reward is given and nothing is queued for later.
void InstanceADS::ShowRewardedAds() {
    if (adverts().rewarded.isLoaded()) {
        adverts().rewarded.show("Reward S1");
    } else {
        logInfo("No rewarded video is cached");
    }
}

// Runs from GiveReward after a video, or straight from ShowRewardedAd when none is needed. Rewards
// for a level are dropped if that level is gone. kTestReward has no case and kBulletsReward only
// logs, so neither gives anything.
void InstanceADS::DevuelvePremios() {
    logInfo("completo video por tipo{}true visto{}", tipoVideo, trueOrFalse(videoCompleto));
    switch (tipoVideo) {
        case kElevatorReward:
            logInfo("elevador es un video");
            if (GameGestor* level = levelInPlay()) level->misAds->ConfirmoElevator();
            break;
        case kBulletsReward: logInfo("completo video por balas"); break;
        case kMissionReward:
            logInfo("Solo es un video");
            // The video counts towards a mission in the main menu, which a scene change may have closed meanwhile.
            if (AjustesMenu::Instance) AjustesMenu::Instance->VioVideoMision();
            break;
        case kContinueReward:
            logInfo("continuamos es un video");
            if (GameGestor* level = levelInPlay()) level->misAds->SiContinuamos();
            break;
        case kHintReward:
            logInfo("dale la pista");
            if (GameGestor* level = levelInPlay()) level->misAds->SiPuzzle();
            break;
    }
    // Whatever the type, a level in play is resumed and its in-game menu closed.
    if (GameGestor* level = levelInPlay()) level->object().get<AdsGestion>()->QuitoControl();
}

void InstanceADS::MostrarAdForzado() {
    logInfo("Showing interstitial ad. enGamePlay: {}, testingads: {}, videoVisto: {}, purchasedAds: {}", enGamePlay,
            testingads, videoVisto, purchasedAds);
    // Comes before the checks below, so the level moves on even when no advert is shown. A level
    // with `puzzParking` set is left out.
    if (GameGestor* level = levelInPlay(); level && !level->puzzParking) level->Step2Ads();

    // Two separate brakes apply: `recentWatched` follows any opened interstitial or rewarded
    // video, and `videoVisto` is set by markVideoSeen.
    if (testingads || videoVisto || purchasedAds || recentWatched) {
        if (recentWatched) logInfo("⏱️ Cooldown activo. Tiempo restante: {:.0f}s", interstitialCooldown);
        return;
    }
    const bool isLoaded = adverts().interstitial.isLoaded();
    logInfo("Interstitial loaded: {}; free of adverts: {}", isLoaded, purchasedAds);
    if (isLoaded) ShowAdsVideo();
}

void InstanceADS::ShowAdsVideo() {
    // The store's PC edition never gets as far as showing an interstitial.
    if (!device::isPcStore()) adverts().interstitial.show("GhostSanta");
}

void InstanceADS::ShowAppOpenAd() {
    if (purchasedAds) return;
    if (adverts().appOpen.isLoaded()) {
        adverts().appOpen.show();
    } else {
        logInfo("No app-open advert is loaded yet");
        // Loads for a later call; this one shows nothing, even once the load is done.
        adverts().appOpen.load();
    }
}

// Through `videoVisto` this holds back the forced advert for a while, but it does not start the
// interstitial cooldown.
void InstanceADS::ShowInterstitialAds() {
    if (GameGestor::Instance) GameGestor::Instance->PauseGame();
    markVideoSeen();
}

void InstanceADS::markVideoSeen() {
    constexpr float kRememberedSeconds = 120;
    videoVisto = true;
    callLater("ResetVideoVisto", kRememberedSeconds, &InstanceADS::ResetVideoVisto);
}

void InstanceADS::CustomAds() {
    customAds = !customAds;
    logInfo("Ahora tenemos{}", trueOrFalse(customAds));
}

}  // namespace vant
