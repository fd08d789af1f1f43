#pragma once

#include "platform/audio.h"
#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

class BoxCollider;
class ClipPlayer;
class Disparando;
class ParticleEmitter;
class TiltMaterial;

/// The machine that makes the weapon from three parts and reloads it, a battery at a time.
class GestorArma : public Component {
public:
    bool hasEnergy = false;
    bool abierta = false;       ///< The hatch is open.
    bool operando = false;      ///< It is working.
    bool faltanPiezas = false;  ///< The weapon is not made yet.
    bool armaEnMaquina = false;
    int partesArma = 0;
    Ref<ClipPlayer> compuerta;  ///< The hatch.
    Ref<MeshRenderer> btnBateriaMesh;
    MaterialPtr btnBateriaMat;
    Ref<ParticleEmitter> efectosMade, efectosMade2;
    Ref<Object> armaCompleta;
    Refs<Object> trozos;  ///< The delivered parts.
    Ref<BoxCollider> btnReload, btnMake, btnBateria;
    Ref<TiltMaterial> noBatery;
    AudioClip noBattery, working, openDoor, fabricala;
    Ref<AudioSource> miAudio;
    Ref<Disparando> misBalas;
    int SuperWea = 0;  ///< 1 when the weapon was earned in an earlier game.
    Event<> weaponReady;

    /// A part is delivered.
    void CogerTrozo(Ref<Object> trozo);
    /// A battery is put in.
    void CogeBateria();
    /// Opens the hatch.
    void AbrirPuerta();
    /// Makes the weapon.
    void UnirArma();
    /// Reloads it.
    void Recargar();
    /// The weapon is put in or taken out.
    void ArmaIntroducida(bool ArmaDentro);
    /// The player tries to stop the motor.
    void DetenerMotor();

private:
    void onWake() override;
    Routine CogerNueva();
    void askForBattery();
};

}  // namespace vant
