/*
 * Turns the menu's buttons into a few stored preferences and a scene load. Most entry points first
 * write what the next level has to know, such as the difficulty or the mission, and then start
 * LoadNewScene, which drives the loading screen. The unlock of the lord mission lives both in
 * misionDone and in the preferences. CargaProgreso reads it back whenever the main menu has
 * loaded, and storeUnlock raises it.
 */
#include "frontend/menu/LoadMenu.h"

#include "common/preference_keys.h"
#include "frontend/adverts/InstanceADS.h"
#include "platform/device.h"
#include "platform/input/cursor.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "player/ui/UIEffects.h"

namespace vant {
namespace {

constexpr int kStory = 0, kSecretaryMission = 1, kLordMission = 2;
constexpr int kMissionDifficulty = 2;
constexpr int kChristmasChapter = 2;
/// The lord mission stays locked while the counter of videos shows this or more.
constexpr int kStillLockedCount = 2;
/// How far a load gets before the new scene takes over.
constexpr float kFullProgress = 0.9f;

}  // namespace

void LoadMenu::onEnable() { sceneLoaded().add(*this, &LoadMenu::sceneWasLoaded); }

void LoadMenu::onDisable() { sceneLoaded().remove(*this); }

void LoadMenu::sceneWasLoaded(const std::string& name) {
    // Any scene not named here leaves the cursor as it was.
    if (!device::isMobile()) {
        if (name == sceneNames::MainMenu || name == sceneNames::Christmas) input::setCursorVisible(true);
        if (name == sceneNames::Escena || name == sceneNames::EscenaFinal) input::setCursorVisible(false);
    }
    if (name == sceneNames::MainMenu) CargaProgreso();
}

void LoadMenu::CargaProgreso() {
    // This has to come before the read below, which then finds at least 1 and opens the lord
    // mission.
    if (InstanceADS::Instance->purchasedAds) storeUnlock();
    // A negative stored value becomes 0, the value for which MisionLoad offers the video.
    misionDone = std::max(0, prefs::getInt(prefKeys::MisionDone));
    modoMision = 1;
}

void LoadMenu::storeUnlock() {
    // Keeps a higher stored value: 0 becomes 1, but 3 stays 3.
    misionDone = std::max(1, prefs::getInt(prefKeys::MisionDone));
    prefs::setInt(prefKeys::MisionDone, misionDone);
}

void LoadMenu::NewGame() {
    prefs::setInt(prefKeys::loadMision1, kStory);
    start(LoadNewScene(GameSceneName));
    prefs::save();
}

void LoadMenu::MisionLoad(int numnber) {
    prefs::setInt(prefKeys::Dificil, kMissionDifficulty);
    if (numnber == kLordMission) {
        logInfo("Pedir mision de el Lord{}", misionDone);
        if (misionDone == 0) askForUnlockVideo();
        // While the mission is locked nothing is loaded, whether a video was shown or the popup
        // came up.
        if (misionDone <= 0) return;
        logInfo("mision de el Lord READY ");
        MenuScreen->DoFadeOut();
        showLordMission();
    } else if (numnber == kSecretaryMission) {
        logInfo("mision de la secre");
    } else {
        return;
    }
    start(LoadNewScene(GameSceneName));
    prefs::setInt(prefKeys::loadMision1, numnber);
}

void LoadMenu::askForUnlockVideo() {
    if (InstanceADS::Instance->rewardAdsLoaded) {
        InstanceADS::Instance->ShowRewardedAd(InstanceADS::kMissionReward);
    } else {
        popNoAds->setActive(true);
    }
}

void LoadMenu::VistoVideo() {
    logInfo("Descontando Videos");
    --remainingVideo;
    m2Reward->text = "X " + std::to_string(remainingVideo);
    // Starting from the default of 3, the first video leaves 2 and the mission stays locked. The
    // second leaves 1 and unlocks it.
    if (remainingVideo >= kStillLockedCount) return;
    logInfo("mision de la secre UNLOCKEd");
    storeUnlock();
    showLordMission();
}

void LoadMenu::showLordMission() {
    gbLord2->setActive(true);
    m2Title->setKey("mis2unlock");
    gbVideo2->setActive(false);
}

void LoadMenu::MenuReto() {
    prefs::setInt(prefKeys::Dificil, kMissionDifficulty);
    prefs::setInt(prefKeys::Reto, 1);
    prefs::setInt(prefKeys::loadMision1, kStory);
    prefs::save();
    start(LoadNewScene(GameSceneName));
}

void LoadMenu::QueEscena() {
    capitulo = kChristmasChapter;
    start(LoadNewScene(sceneNames::Christmas));
}

void LoadMenu::LoadFina() { start(LoadNewScene(sceneNames::EscenaFinal)); }

void LoadMenu::ReloadScene() { start(LoadNewScene(sceneNames::MainMenu)); }

void LoadMenu::PlayMode(int mode) {
    capitulo = mode;
    prefs::setInt(prefKeys::nCapitulo, mode);
}

void LoadMenu::OpenMyUrl(const std::string& myURL) { device::openLink(myURL); }

// The name is taken by value because the routine goes on over many frames, after the caller's
// string may be gone.
Routine LoadMenu::LoadNewScene(std::string sceneName) {
    LoadingScreen->DoFadeIn();
    setTimeScale(1);
    const SceneLoad load = loadSceneInBackground(sceneName);
    while (!load.isDone()) {
        // Progress is scaled so that 0.9 reads as 100%: 0.45 shows 50%, and anything beyond 0.9 is
        // held at 100.
        const int percent = int(clamp01(load.progress() / kFullProgress) * 100);
        sliderBar->setValue(float(percent));
        loadingText->text = fmt::format("{}... ({}%)", translate("MAIN_PROGRESSBAR"), percent);
        co_await nextFrame();
    }
}

}  // namespace vant
