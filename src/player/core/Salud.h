#pragma once

#include "platform/scene.h"

namespace vant {

class BoxCollider;
class Camera;
class Canvas;
class ControlPlayer;
class GameGestor;
class GestorMiniGame;
class TouchActions;

/// The player's side of a catch and of the death that follows, and what happens when he walks into a tagged zone.
class Salud : public Component {
public:
    Ref<ControlPlayer> controlador;
    Ref<TouchActions> misBotones;
    Ref<GameGestor> gameManager;
    bool muriendo = false;  ///< The death sequence is running.
    bool soyRomba = false;  ///< He is driving a robot vacuum.
    bool chocado = false;   ///< A bump into another vacuum has been handled.
    Ref<GestorMiniGame> miniGame;
    Template partis;             ///< The particles of a bump.
    bool activadoSpeed = false;  ///< The elevator boost has been granted.
    Ref<Object> btnAcelerame;    ///< The elevator boost button.
    Ref<Camera> seguridad;       ///< The security camera's view.
    Ref<BoxCollider> actCinematica;
    Ref<Object> panelViaje;  ///< The base's travel panel.
    Ref<Canvas> cvJuego;

    /// The moment of a catch: he stands up, comes to his senses and lets go of what he holds.
    void TakeDamage(bool esboss);
    /// The same as MuestraSangre.
    void MueroRestart();
    /// Starts the death sequence, unless one is running: back to the start point, and on to the next day.
    void MuestraSangre();

    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void onWake() override;
    void onFirstFrame() override;
    Routine AfterDead();
    Routine Die();
    void bumpInto(Object& vacuum);
};

}  // namespace vant
