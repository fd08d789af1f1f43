#pragma once

#include "platform/scene.h"

namespace vant {

class CollectableSpawner;
class ControlAscensor;
class Label;
class Salud;

/// A level's side of the adverts: it asks for videos and carries out their rewards.
class AdsGestion : public Component {
public:
    Ref<Object> PanelPistas;   ///< The hints panel.
    Ref<Object> ventanaAviso;  ///< The notice that offers a video.
    Ref<Object> Interners;     ///< The notice that there is no connection.
    Ref<Label> avisoText;
    Ref<CollectableSpawner> myPath;
    Ref<ControlAscensor> ctrlElevator;
    Ref<Salud> miSalud;
    int pideObjeto = 0;  ///< The hint last asked for.
    // What the hints lead to: 0 to 12 in this order, then 14 to 16. Hint 13 is advice about the boss.
    Ref<Object> snowBoard, crowBard, cabineta, llaveFlames, safeBox, codeBox, passCenter, key12, barriles;
    Ref<Object> activa1, activa2, activa3, tanque1;
    Ref<Object> nodo1, nodo2, nodo3;
    bool tieneArma = false;
    Event<> hintEarned;  ///< Raised last in SiPuzzle.

    /// Opens the hints panel and pauses the game.
    void MostrarPistas();
    /// Asks for a video that earns the path to that target.
    void ShowPathxItem(int numObjeto);
    /// Asks for a video that earns a puzzle's hint.
    void QuestMostrar();
    /// Gives the earned hint.
    void SiPuzzle();
    /// Closes the hints panel.
    void CerrarPistas();
    void ShowContinue();
    /// Gives the earned continue.
    void SiContinuamos();
    void PowerElevator();
    /// Gives the earned elevator boost.
    void ConfirmoElevator();
    /// Asks for the forced advert after a death.
    void ShowPorDead();
    /// Stages a forced advert.
    void ShowForzadoVideo();
    /// Pauses the game and opens the in-game menu.
    void MuestraControl();
    /// Resumes the game and closes the in-game menu.
    void QuitoControl();
    /// Shows or hides the video notice.
    void ActivarVentana(bool activado);
    void QuitoVentanaMenu();
    /// Hides the connection notice.
    void RemoAviso();
    /// Hides it a little later.
    Routine Quiatelo();
    void TestPath();
    void TieneArma(bool arma) { tieneArma = arma; }

private:
    void onWake() override;
    Routine hideNoticeLater();
    Ref<Object> hintTarget() const;
};

}  // namespace vant
