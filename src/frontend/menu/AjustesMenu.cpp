/*
 * Connects the main menu's controls to the stored preferences. onWake fills in first-run values
 * and loads lights, volume and look sensitivity; onFirstFrame takes the translated texts, loads
 * the other controls and applies quality and volume. After that a handler per control stores its
 * new value, and applies it where it acts at once. The rest passes buttons on to the leaderboard,
 * the adverts and the device's links, and InstanceADS reports a watched mission video back through
 * `Instance`.
 */
#include "frontend/menu/AjustesMenu.h"

#include "common/preference_keys.h"
#include "frontend/adverts/InstanceADS.h"
#include "frontend/menu/LoadMenu.h"
#include "frontend/store/LeaderboardManager.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/input/cursor.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/renderer/quality.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace vant {
namespace {

constexpr int kFirstRunQuality = 2;
constexpr float kFullVolume = 1;
constexpr float kUsualSensitivity = 5.5f, kLowestSensitivity = 2;
constexpr int64_t kCarScore = 1580, kBombScore = 3560;

// Matches what the toggle handlers store: a bool written as an int, 1 for on and 0 for off.
bool isStoredOn(std::string_view key) { return prefs::getInt(key) == 1; }

// A setting that comes back empty opens nothing.
void openSetLink(std::string_view setting) {
    if (const std::string link = device::setting(setting); !link.empty()) device::openLink(link);
}

}  // namespace

void AjustesMenu::onWake() {
    Instance = this;

    LightExtra->setOn(isStoredOn(prefKeys::fxluces));
    // Writes the toggle's state back, so the entry exists from the first run on.
    ExtraLight();

    if (!prefs::has(prefKeys::quality)) {
        logInfo("Nunca jugo Quality ");
        setQualityLevel(kFirstRunQuality);
        itemCalidad->setValueSilently(kFirstRunQuality);  // As a change it would overwrite the stored choice.
    }

    // Stored before the slider is set, so a first run starts at full volume and has an entry to
    // read later.
    if (!prefs::has(prefKeys::volume)) prefs::setFloat(prefKeys::volume, kFullVolume);
    Volume->setValue(prefs::getFloat(prefKeys::volume, kFullVolume));
    logInfo("Volumen {}", Volume->value());

    if (!prefs::has(prefKeys::RevealItem)) prefs::setInt(prefKeys::RevealItem, 1);
    loadSensitivity();
    if (!device::isMobile()) input::setCursorVisible(true);
}

// Makes sure of a usable sensitivity. With no entry, 5.5 is stored and then read back below. A
// stored 1.2 lies under the lowest value, 2, and is replaced by 5.5, while exactly 2 is kept.
void AjustesMenu::loadSensitivity() {
    const auto useUsual = [this] {
        LookSensitivity->setValue(kUsualSensitivity);
        // Called directly so that the preference is sure to be written along with the slider.
        OnChangedLookSensitivity();
    };
    if (!prefs::has(prefKeys::looksensitivity)) {
        logInfo("Nunca looksensitivity ayudale ");
        useUsual();
    }
    // Silently, so that a value from the in-game menu's longer slider is not cut down to this one's.
    LookSensitivity->setValueSilently(prefs::getFloat(prefKeys::looksensitivity));
    if (LookSensitivity->value() < kLowestSensitivity) useUsual();
}

void AjustesMenu::onFirstFrame() {
    // Has to come before DificultadCambiada below, which shows one of these texts.
    takeTexts();
    music::startPlaylist("Jugando");

    itemDificil->setValue(prefs::getInt(prefKeys::Dificil));
    itemCalidad->setValue(prefs::getInt(prefKeys::Calidad));
    // The handlers are called outright, so the description and the quality level are brought up to
    // date without relying on the dropdowns to report a change.
    DificultadCambiada();
    CalidadCambiada();
    tgReveal->setOn(isStoredOn(prefKeys::RevealItem));
    tgAdDark->setOn(isStoredOn(prefKeys::DarkMode));
    if (device::isLaptop() || device::isPcStore()) exitBtn->setActive(true);

    Volume->setValue(prefs::getFloat(prefKeys::volume, kFullVolume));
    // onWake only set the slider; here the stored volume reaches the listener.
    audio::setListenerVolume(Volume->value());
    logInfo("Volumen cargado{}", Volume->value());
}

// The handlers only set preferences; this is the one place where the class asks for them to be
// saved.
void AjustesMenu::onAppQuit() { prefs::save(); }

void AjustesMenu::takeTexts() {
    txtDFigura->setKey("figuraDorn");
    diftext0 = translate("Santa/Dificil0");
    diftext1 = translate("Santa/Dificil1");
    diftext2 = translate("Santa/Dificil2");
    diftext3 = translate("Santa/Dificil3");
}

// The description on screen is a copy of the old text, so it is set again after the new ones are
// taken.
void AjustesMenu::refreshTexts() {
    takeTexts();
    DificultadCambiada();
}

void AjustesMenu::DificultadCambiada() {
    const int difficulty = itemDificil->value();
    prefs::setInt(prefKeys::Dificil, difficulty);
    // The order follows the dropdown's values: 0 shows `diftext0`, 3 shows `diftext3`. A value of
    // 4 or more is still stored but leaves the description as it was.
    const std::array descriptions{&diftext0, &diftext1, &diftext2, &diftext3};
    if (difficulty < int(descriptions.size())) Descripcion->text = *descriptions.at(difficulty);
}

void AjustesMenu::IluminaBtn() {
    // Refreshes `miDificil` from the stored difficulty; the description follows the dropdown.
    miDificil = prefs::getInt(prefKeys::Dificil);
    DificultadCambiada();
}

// Stores the choice and applies it at once, both when the dropdown changes and when the menu
// starts.
void AjustesMenu::CalidadCambiada() {
    prefs::setInt(prefKeys::Calidad, itemCalidad->value());
    setQualityLevel(itemCalidad->value());
}

void AjustesMenu::OnChangedVolume() {
    prefs::setFloat(prefKeys::volume, Volume->value());
    audio::setListenerVolume(Volume->value());
    logInfo("Volumen petarded{}", Volume->value());
}

void AjustesMenu::OnChangedLookSensitivity() { prefs::setFloat(prefKeys::looksensitivity, LookSensitivity->value()); }

void AjustesMenu::ToggleReveal() { prefs::setInt(prefKeys::RevealItem, tgReveal->isOn()); }

void AjustesMenu::ToggleDark() { prefs::setInt(prefKeys::DarkMode, tgAdDark->isOn()); }

void AjustesMenu::ExtraLight() { prefs::setInt(prefKeys::fxluces, LightExtra->isOn()); }

void AjustesMenu::ShowLeaderboard() { LeaderboardManager::Instance->ShowAllLeaderboardsUI(); }

void AjustesMenu::SubmitScoreCar(const std::string& cual) {
    LeaderboardManager::Instance->SubmitScore(cual, kCarScore);
}

void AjustesMenu::SubmitScoreBom(const std::string& cual) {
    LeaderboardManager::Instance->SubmitScore(cual, kBombScore);
}

void AjustesMenu::AppOpen(int app) {
    // With five links, 0 to 4 are valid; any other number does nothing.
    if (app >= 0 && app < int(kOtherGameSettings.size())) openSetLink(kOtherGameSettings[app]);
}

void AjustesMenu::Rateanos() { openSetLink(kWebPageSetting); }

void AjustesMenu::OpenMyUrl(const std::string& myURL) { device::openLink(myURL); }

void AjustesMenu::AppQuit() { device::quit(); }

void AjustesMenu::TestGhost() { InstanceADS::Instance->MostrarAdForzado(); }

// Goes the whole way of a rewarded video, but its type has no case in DevuelvePremios, so it earns
// nothing.
void AjustesMenu::TestReward() {
    logInfo("Asking for a test video");
    InstanceADS::Instance->ShowRewardedAd(InstanceADS::kTestReward);
}

// Called by InstanceADS::DevuelvePremios for a mission reward and passed on to LoadMenu.
void AjustesMenu::VioVideoMision() { mLoad->VistoVideo(); }

}  // namespace vant
