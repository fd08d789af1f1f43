#pragma once

#include "platform/scene.h"

namespace vant {

class AudioSource;
class CamController;
class ParticleEmitter;
class RecoilShake;

/// The player's gun.
class Disparando : public Component {
public:
    Ref<Object> btnDisparo;
    Ref<Object> btnReload;
    Ref<Object> btnReloadM1;  ///< The missions' reload button.
    bool tengoBalas = false;  ///< A shot is loaded.
    bool equipada = false;
    bool inMision = false;
    Ref<ParticleEmitter> dispPartis;  ///< The glow of a loaded muzzle.
    Ref<AudioSource> miAudio;
    Template eVFXs;  ///< The projectile.
    Ref<Object> firePoint;
    Ref<RecoilShake> Shake;
    Ref<CamController> camControl;

    /// Fires along the centre of the view.
    void Disparo();
    void Reload();
    /// He has taken the gun, or let go of it.
    void Equipados(bool armaTengo);
    /// Refreshes its buttons, except in chapter 2, where the scene shows and hides them.
    void CheckButton();
    /// Fire while it is held and loaded, reload while it is held and empty.
    void showButtonsForState();
    /// Hides all its buttons.
    void OcultaBtn();
    /// Hides the fire button.
    void QuitaBtn();

private:
    void onFirstFrame() override { tengoBalas = true; }
    Routine SigueYa();
};

}  // namespace vant
