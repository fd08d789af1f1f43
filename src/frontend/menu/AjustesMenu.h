#pragma once

#include <array>

#include "platform/scene.h"

namespace vant {

class Dropdown;
class Label;
class LoadMenu;
class Slider;
class Toggle;

/// The main menu's settings, each stored as soon as its control changes.
class AjustesMenu : public Component {
public:
    static inline Ref<AjustesMenu> Instance;

    /// The names of the settings that hold the links.
    static constexpr char kWebPageSetting[] = "web-page";
    static constexpr std::array kOtherGameSettings{"game-link-1", "game-link-2", "game-link-3", "game-link-4",
                                                   "game-link-5"};

    Ref<Dropdown> itemDificil;
    Ref<Label> Descripcion;
    std::string diftext0, diftext1, diftext2, diftext3;
    Ref<Dropdown> itemCalidad;
    Ref<Slider> Volume;
    Ref<Slider> LookSensitivity;
    Ref<Toggle> tgReveal, tgAdDark, LightExtra;
    Ref<Object> exitBtn;
    Ref<Label> txtDFigura;
    Ref<LoadMenu> mLoad;
    int miDificil = 0;

    /// The difficulty has changed.
    void DificultadCambiada();
    /// Brings the difficulty's description up to date.
    void IluminaBtn();
    /// The quality has changed.
    void CalidadCambiada();
    void OnChangedVolume();
    void OnChangedLookSensitivity();
    void ToggleReveal();
    void ToggleDark();
    void ExtraLight();
    /// Takes the texts again, after a change of language.
    void refreshTexts();

    void ShowLeaderboard();
    /// Report a fixed score to the board `cual`.
    void SubmitScoreCar(const std::string& cual);
    void SubmitScoreBom(const std::string& cual);
    /// Opens the page of another of our games, 0 to 4.
    void AppOpen(int app);
    /// Opens our web page.
    void Rateanos();
    void OpenMyUrl(const std::string& myURL);
    void AppQuit();
    void TestGhost();
    void TestReward();
    /// A video for the lord mission has been watched.
    void VioVideoMision();

private:
    void onWake() override;
    void onFirstFrame() override;
    void onAppQuit() override;
    void loadSensitivity();
    void takeTexts();
};

}  // namespace vant
