#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"
#include "puzzles/codes/EasterURL.h"

namespace vant {

class ControlPanel;
class RotateCamera;
class SceneLoader;
class TarnEventTrigger;
class Text3D;
class TiraCajas;

namespace tarnholt {
class GesTimeLine;
}  // namespace tarnholt
using tarnholt::GesTimeLine;

/// The Hive's three power cables, its camera alarm, its pass cards, and the machine that ends the level.
class GestorCables : public Component {
public:
    static constexpr std::string_view glyphs = "abcde024587";
    static constexpr float kFlowing = 5;  ///< The flow speed of a live cable.

    Ref<MeshRenderer> rendGreen, rendOrange, rendYellow;
    Ref<ControlPanel> panelYellow, panelOrange, panelGreen;
    Ref<SceneLoader> miScene;
    bool activadoCamaras = true;  ///< The camera alarm is on.
    Refs<TarnEventTrigger> trigerCams;
    bool usadoCutAlarm = false;  ///< The cutscene of the cameras going off has played.
    Ref<RotateCamera> mRotCaM, mRotCaM2;
    MaterialPtr camEmis;            ///< The cameras' lamps.
    bool lv1 = false, lv2 = false;  ///< Pass cards taken.
    Ref<Object> btnPanelInfo;
    Ref<Object> btnPanelMenu;  ///< The page of tips.
    Refs<Object> tipsPanel;
    int panelFound = 0;
    bool energy = false;
    bool panelOpen = false;
    Ref<GesTimeLine> gesCam;
    Ref<TiraCajas> mCajas;
    std::vector<EasterURL> huevos;
    bool easterAbiero = false;
    std::string fraseBuena;  ///< The machine's code.
    Ref<Text3D> textPanel;   ///< The clue that shows it.

    Event<> energised;

    /// Powers the green cable, which cuts the other two.
    void ActivadoVerde();
    /// Powers the yellow cable, which cuts the orange one.
    void ActivadoAmarillo();
    /// Toggles the camera alarm, and with it the orange cable. Switching it off cuts all three.
    void ActivadoAlarma();
    /// Gives the machine energy if all three cables flow.
    void CheckStados();
    void CamarasOff();
    void MachineDone();
    /// The player takes a pass card.
    void PaseLv1();
    void PaseLv2();
    /// Adds the next tip to the page.
    void PanelFound();
    /// Opens or closes the page of tips.
    void SwitchPanel();
    /// The player uses the machine.
    void ActivaEnergy();
    /// Brings up the keyboard.
    void SacaTeclado();
    /// Judges what was typed.
    void OnEnterChannelName(std::string cual);
    void CompletadoPassword();
    /// Plays the ending that the number of dropped boxes has earned.
    void LanzaCine();
    void WrongPass();

private:
    void onFirstFrame() override;
    Routine UseKeyboard();
    void switchAlarmOn();
    void switchAlarmOff();
    void powerCameras(bool on);
};

}  // namespace vant
