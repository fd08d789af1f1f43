/*
 * Loads stored preferences into the menu's widgets and passes widget changes on to the game.
 * showStoredSettings fills in defaults for several missing keys; after that each handler reads its
 * own control and updates the live value, the preference or both. The handlers for music,
 * volumetric beams and bloom act on the running scene and write no preference here.
 */
#include "player/menu/TarniGameMenu.h"

#include "common/preference_keys.h"
#include "flow/sound/SoundManager.h"
#include "platform/preferences.h"
#include "platform/renderer/quality.h"
#include "platform/ui.h"
#include "player/camera/CamController.h"
#include "player/camera/FastMobileBloom.h"
#include "player/input/InputManager.h"
#include "player/interaction/InteractionManagerScript.h"

namespace vant {
namespace {

constexpr float kLookSensitivityWhenMissing = 25;
constexpr float kLowestLookSensitivity = 0.1f;
constexpr float kLookSensitivityWhenTooLow = 20;
constexpr float kGamepadSensitivityWhenMissing = 5;

/// The stored value, after storing `fallback` if there was none.
float storedOr(const char* key, float fallback) {
    // Writing the default back means that later plain reads of the key, such as the one that
    // restores the mouse sensitivity after a hypnosis, find a real value.
    if (!prefs::has(key)) prefs::setFloat(key, fallback);
    return prefs::getFloat(key);
}

}  // namespace

void TarniGameMenu::showStoredSettings() {
    float look = storedOr(prefKeys::looksensitivity, kLookSensitivityWhenMissing);
    // A value this low would leave the view all but unable to turn, so a stored 0.05 becomes 20.
    // This line corrects only the local copy, not the preference.
    if (look < kLowestLookSensitivity) look = kLookSensitivityWhenTooLow;
    InteractionManagerScript::Instance->changeMouseSensitivityFromMenu(look);

    InputManager::Instance->useGamepad = prefs::getInt(prefKeys::GamePad) == 1;
    togglG->setOn(InputManager::Instance->useGamepad);

    LookSensitivity->setValue(look);
    Volume->setValue(storedOr(prefKeys::volume, 1));
    AlfaInterfaz->setValue(storedOr(prefKeys::alfainterfaz, 1));
    gamePad->setValue(storedOr(prefKeys::gplooksensitivity, kGamepadSensitivityWhenMissing));

    // The first run adopts the level the renderer already uses. The dropdown is then filled by
    // asking the renderer again, so it shows the level in force and not merely the one requested.
    if (!prefs::has(prefKeys::Calidad)) prefs::setInt(prefKeys::Calidad, qualityLevel());
    setQualityLevel(prefs::getInt(prefKeys::Calidad));
    qualityDropdown->setValue(qualityLevel());
}

void TarniGameMenu::OnChangedLookSensitivity() { changeMouseSensitivity(LookSensitivity->value()); }

void TarniGameMenu::changeMouseSensitivity(float amount) {
    CamController::instance->mouseSensitivity = amount;
    InteractionManagerScript::Instance->changeMouseSensitivityFromMenu(amount);
}

void TarniGameMenu::OnChangeGamePadSensitivty() {
    CamController::instance->gamepadSensitivity = gamePad->value();
    prefs::setFloat(prefKeys::gplooksensitivity, gamePad->value());
}

void TarniGameMenu::OnGamepadEnable() {
    InputManager::Instance->useGamepad = togglG->isOn();
    gamePadobj->setActive(togglG->isOn());
    prefs::setInt(prefKeys::GamePad, togglG->isOn());
}

void TarniGameMenu::toggleUseGamepad(bool toggleValue) {
    InputManager::Instance->useGamepad = toggleValue;
    prefs::setInt(prefKeys::GamePad, toggleValue);
    prefs::save();
}

void TarniGameMenu::toggleLookSmoothing(bool toggleValue) {
    prefs::setInt(prefKeys::SuaveVer, toggleValue);
    prefs::save();
}

void TarniGameMenu::OnChangedVolume() {
    prefs::setFloat(prefKeys::volume, Volume->value());
    audio::setListenerVolume(Volume->value());
}

void TarniGameMenu::OnChangedInterfaz() {
    prefs::setFloat(prefKeys::alfainterfaz, AlfaInterfaz->value());
    // The colour is replaced whole, not just its alpha, so a tint on these widgets is lost: at 0.4
    // they become white at 0.4 opacity.
    const Color white = colors::white.withAlpha(AlfaInterfaz->value());
    for (const Ref<Button>& button : btnInterfaz) button->object().get<Picture>()->color = white;
    for (const Ref<Label>& label : textInterfaz) label->color = white;
    for (const Ref<Picture>& picture : imgSolo) picture->color = white;
}

void TarniGameMenu::OnChangeMusic() { SoundManager::Instance->PlayJugando(musicTgl->isOn()); }

void TarniGameMenu::OnChangeVolumetric() {
    for (const Ref<Object>& beam : volumetric) beam->setActive(voluTgl->isOn());
}

void TarniGameMenu::OnChangeBloom() { myBloom->enabled = bloomTgl->isOn(); }

void TarniGameMenu::ChooseQuality() {
    // The dropdown's index doubles as the quality level, so its entries must stay in the
    // renderer's order of levels.
    setQualityLevel(qualityDropdown->value());
    prefs::setInt(prefKeys::Calidad, qualityDropdown->value());
}

}  // namespace vant
