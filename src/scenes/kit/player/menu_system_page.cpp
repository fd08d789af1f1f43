/*
 * Builds the settings tab of the in-game menu: a column of sliders with the quality list, a column
 * of toggles, a gamepad legend and a row of buttons. Each row is made, set to its starting state,
 * connected to a handler of TarniGameMenu, and mostly stored in a field of the menu. Look
 * smoothing also has a component of its own on the camera's object, which its toggle switches
 * directly. The kit must already hold the camera and the interaction manager.
 */
#include "common/preference_keys.h"
#include "platform/preferences.h"
#include "player/camera/CamController.h"
#include "player/camera/FastMobileBloom.h"
#include "player/interaction/InteractionManagerScript.h"
#include "scenes/kit/player/menu_pages.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

constexpr float kRowGap = 8;
// Both columns have five rows, and the height of the settings block is worked out from this
// number. A sixth row in either needs it raised.
constexpr int kRows = 5;
// Share of the remaining turn made up per second: a frame of 1/60 s closes about 27% of the gap,
// and one of 1/16 s closes all of it.
constexpr float kSmoothingRate = 16;
/// Fainter controls could not be found again.
constexpr float kFaintestControls = 0.15f;

/// Lets the view follow the player's aim with a little lag.
class LookSmoothing : public Component {
    // Starts from the present view, so that switching on does not swing in from an old one.
    void onEnable() override { shown_ = object().rotation(); }
    void onLateFrame() override {
        const CamController& camera = *object().get<CamController>();
        // While the camera may not look, keep adopting its rotation. Otherwise the view would
        // drift back from a stale one when looking resumes.
        if (!camera.enabled || !camera.canLook) return onEnable();
        shown_ = slerp(shown_, object().rotation(), kSmoothingRate * frameTime());
        object().setRotation(shown_);
    }

    Quat shown_;
};

// Each control starts at what is in effect, because taking the stored value applies it only if that is a change.

Slider& addSlider(Object& parent, const std::string& text, Vec2 range, float inEffect, TarniGameMenu& menu,
                  void (TarniGameMenu::*changed)()) {
    // The value is set before the handler is connected. The handler takes no argument, so callers
    // store the returned slider in the menu.
    Slider& slider = sliderRow(parent, text, range.x, range.y);
    slider.setValueSilently(inEffect);
    slider.changed.add(menu, changed);
    return slider;
}

Toggle& addToggle(Object& parent, const std::string& text, bool inEffect, TarniGameMenu& menu,
                  void (TarniGameMenu::*changed)()) {
    Toggle& toggle = toggleRow(parent, text);
    toggle.setOnSilently(inEffect);
    toggle.changed.add(menu, changed);
    return toggle;
}

void addSliders(Object& list, TarniGameMenu& menu, const CamController& camera) {
    using Menu = TarniGameMenu;
    menu.LookSensitivity =
        addSlider(list, "Pause/look", {2, 30}, camera.mouseSensitivity, menu, &Menu::OnChangedLookSensitivity);
    menu.gamePad = addSlider(list, "Pause/gamepadLook", {1, 10}, camera.gamepadSensitivity, menu,
                             &Menu::OnChangeGamePadSensitivty);
    menu.Volume = addSlider(list, "Pause/volume", {0, 1}, audio::listenerVolume(), menu, &Menu::OnChangedVolume);
    menu.AlfaInterfaz = addSlider(list, "Pause/opacity", {kFaintestControls, 1}, 1, menu, &Menu::OnChangedInterfaz);
    menu.qualityDropdown = dropdownRow(list, "Pause/quality", {"Pause/low", "Pause/medium", "Pause/high"});
    menu.qualityDropdown->changed.add(menu, &Menu::ChooseQuality);
}

void addToggles(Object& list, TarniGameMenu& menu, Object& rig) {
    using Menu = TarniGameMenu;
    menu.togglG = addToggle(list, "Pause/gamepad", false, menu, &Menu::OnGamepadEnable);

    auto& smoothing = rig.add<LookSmoothing>();
    // Only a stored 1 turns smoothing on.
    smoothing.enabled = prefs::getInt(prefKeys::SuaveVer) == 1;
    Toggle& smooth = toggleRow(list, "Pause/smoothing");
    smooth.setOnSilently(smoothing.enabled);
    smooth.changed.add(menu, &Menu::toggleLookSmoothing);
    // A second listener beside the menu's own, because the menu has no reference to this
    // component.
    smooth.changed.add(smoothing, [&smoothing](bool on) { smoothing.enabled = on; });

    menu.musicTgl = addToggle(list, "Pause/music", true, menu, &Menu::OnChangeMusic);
    menu.voluTgl = addToggle(list, "Pause/beams", true, menu, &Menu::OnChangeVolumetric);
    menu.bloomTgl = addToggle(list, "Pause/bloom", true, menu, &Menu::OnChangeBloom);
    menu.myBloom = rig.get<FastMobileBloom>();
}

}  // namespace

void addSystemPage(Object& body, TarniGameMenu& menu, const PlayerKit& kit) {
    Object& page = column(body, kGap, anchor::top);
    page.name = "SystemPanel";
    menu.systemPanel = page;

    Object& settings = sized(row(page), {0, kRows * (kRowHeight + kRowGap) - kRowGap});
    addSliders(column(settings, kRowGap), menu, *kit.camera);
    addToggles(sized(column(settings, kRowGap), {420, 0}), menu, kit.camera->object());

    menu.gamePadobj = caption(spacer(page), "Pause/gamepadLegend").object();
    menu.gamePadobj->setActive(false);

    Object& buttons = sized(row(page), {0, kRowHeight});
    // Resume goes to the interaction manager, the other two buttons to the menu.
    addMenuButton(buttons, "Pause/resume").OnClickEvent.add(kit.interaction, &InteractionManagerScript::closeMenu);
    addMenuButton(buttons, "Pause/mainMenu").OnClickEvent.add(menu, &TarniGameMenu::aMenu);
    addMenuButton(buttons, "Pause/quit").OnClickEvent.add(menu, &TarniGameMenu::showExitConfirmation);
}

}  // namespace vant
