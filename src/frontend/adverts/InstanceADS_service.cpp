/*
 * Starts the advert service and ties its events to the manager. SetAge gives the consent and calls
 * LoadAds; once initialisation succeeds, the interstitial, rewarded and app-open slots are set up,
 * each listening first and loading last. An opened interstitial or rewarded video pauses play and
 * starts the cooldown that InstanceADS::onFrame counts down, and a closed one loads its successor.
 */
#include "frontend/adverts/InstanceADS.h"

#include "common/preference_keys.h"
#include "flow/game/GameGestor.h"
#include "platform/adverts.h"
#include "platform/preferences.h"
#include "platform/ui/panel.h"

namespace vant {
namespace {

void pauseAnyLevel() {
    if (GameGestor::Instance) GameGestor::Instance->PauseGame();
}

void resumeAnyLevel() {
    if (GameGestor::Instance) GameGestor::Instance->ResumeGame();
}

/// In place of what the manager listened with before, so that starting the service twice doubles no reward.
template <class Listener, class... Args>
void listen(InstanceADS& manager, Event<Args...>& event, Listener listener) {
    // Clears the manager's earlier listener, so an event can hold one from it at a time: a second
    // `listen` on the same event replaces the first.
    event.remove(manager);
    event.add(manager, listener);
}

}  // namespace

void InstanceADS::SetAge() {
    if (CanvasEdad) CanvasEdad->setActive(false);
    // Remembered so that the next run on the PC edition goes past the age panel.
    prefs::setInt(prefKeys::Edad, 1);
    // Given before LoadAds, so that the service has the consent when it initialises.
    adverts().setConsent({.dataProtection = true, .ageRestricted = false, .doNotSell = false});
    LoadAds();
}

void InstanceADS::LoadAds() {
    listen(*this, adverts().initialised, &InstanceADS::serviceWasInitialised);
    adverts().initialise();
}

void InstanceADS::serviceWasInitialised(bool success, const std::string& error) {
    logInfo("Advert service initialised: {}; error: {}", success, error);
    // After a failure no slot is set up or loaded from here; another SetAge would try again.
    if (!success) return;
    setUpInterstitial();
    setUpRewarded();
    setUpAppOpen();
}

void InstanceADS::setUpInterstitial() {
    AdvertSlot& slot = adverts().interstitial;
    // Shared by closing and failing to open, since both must set the level going and fetch the
    // next advert.
    const auto ended = [] {
        resumeAnyLevel();
        adverts().interstitial.load();
    };
    listen(*this, slot.loaded, [this] { interAdsIsLoaded = true; });
    listen(*this, slot.loadFailed, [this] {
        interAdsIsLoaded = false;
        adverts().interstitial.load();
        // Without a connection this comes again and again, and must not set the game going behind an open menu.
        if (!frontPanel()) resumeAnyLevel();
    });
    listen(*this, slot.opened, [this] {
        pauseAnyLevel();
        startCooldown();
    });
    listen(*this, slot.openFailed, ended);
    listen(*this, slot.closed, ended);
    slot.load();
}

void InstanceADS::setUpRewarded() {
    AdvertSlot& slot = adverts().rewarded;
    // Differs from the interstitial's version in resuming only while `enGamePlay` is set.
    const auto ended = [this] {
        adverts().rewarded.load();
        resumeGameplay();
    };
    listen(*this, slot.loaded, &InstanceADS::TengoVideoReward);
    listen(*this, slot.loadFailed, [this] {
        rewardAdsLoaded = false;
        adverts().rewarded.load();
    });
    listen(*this, slot.opened, [this] {
        RewardOpened();
        startCooldown();
    });
    listen(*this, slot.openFailed, ended);
    listen(*this, slot.closed, ended);
    listen(*this, slot.earned, &InstanceADS::GiveReward);
    slot.load();
}

void InstanceADS::setUpAppOpen() {
    AdvertSlot& slot = adverts().appOpen;
    listen(*this, slot.loaded, [] { logInfo("App-open advert loaded"); });
    // Does not retry by itself, unlike the other two slots; the next ShowAppOpenAd asks for a
    // load.
    listen(*this, slot.loadFailed, [](const std::string& why) { logInfo("App-open advert not loaded: {}", why); });
    listen(*this, slot.opened, [] { logInfo("App-open advert opened"); });
    listen(*this, slot.openFailed, [](const std::string& why) {
        logInfo("App-open advert not opened: {}", why);
        adverts().appOpen.load();
    });
    listen(*this, slot.closed, [] {
        logInfo("App-open advert closed");
        adverts().appOpen.load();
    });
    slot.load();
}

// A video can also be watched from the main menu, so the pause depends on `enGamePlay`, while the
// video is marked as seen either way.
void InstanceADS::RewardOpened() {
    if (enGamePlay) pauseAnyLevel();
    markVideoSeen();
}

// The event says nothing of which reward was earned; DevuelvePremios goes by the `tipoVideo`
// stored at the request.
void InstanceADS::GiveReward() {
    DevuelvePremios();
    resumeGameplay();
}

// Each opening starts the full time afresh: with 120 s set and 50 s left, it goes back to 120.
void InstanceADS::startCooldown() {
    recentWatched = true;
    interstitialCooldown = cooldownDuration;
}

void InstanceADS::resumeGameplay() const {
    if (enGamePlay) resumeAnyLevel();
}

}  // namespace vant
