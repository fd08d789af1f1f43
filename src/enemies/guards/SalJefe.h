#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace vant {

class Animator;
class BoxCollider;
class NavAgent;

/// The security guard, who leaves his chair only to mend his computer and hypnotises whoever he sees on the way.
class SalJefe : public Component {
public:
    enum class State { enPose, enPatrol, enAtacar, enReset, enInvestigar, enTecleando, enVigilar };

    // What the scene sets.

    AudioClip teVepoPlayer;  ///< His cry on seeing the player.
    Ref<Object> misOjos;
    Ref<Object> posVigila;    ///< His place by the chair.
    Ref<Object> posPcRepara;  ///< His place at the computer.
    Ref<BoxCollider> activaTorre;
    Ref<Object> BlockPaso;  ///< Bars the way until he is disabled.
    float tiempoEntreGritos = 0;
    std::string andarTrigger = "andando", correTrigger = "correr", atacaTrigger = "atacar", poseTrigger = "enPose",
                abreTrigger = "abrir", sientaTrigger = "sientate", impTrigger = "imprime", deadTrigger = "deadrayo";

    // What he sets himself.

    LayerMask layer_mask;
    int dificultad = 0;
    float walkSpeed = 0, currentSpeed = 0, runSpeed = 0;
    float sightDistance = 0;
    Ref<AudioSource> mSource;
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<Object> player;

    State estado = State::enPose;
    Vec3 targetPosition;
    bool playerDetected = false;
    bool isSeeking = false;
    bool resbalando = false;    ///< Parked at his chair.
    bool puedoReparar = false;  ///< On his way to the computer, or at it.
    bool estoySentado = false;
    bool isAttacking = false, hasFiredOne = false;
    bool muertoVirus = false;
    bool hasPlayedDetectSound = false;

    /// Starts his tick.
    void EmpiezaMoverte();
    /// Sends him to the computer.
    void CompruebaPC();
    /// Sends him to that place.
    void PuntoInvestigo(Ref<Object> lugar);
    /// Makes him run on the spot.
    void DetectadoCheck();
    /// The virus disables him for good.
    void AnulaSecure();
    /// He is struck down and the way opens.
    void RayoTrigger();
    void CorrerVisible();
    void PlayIdleAnim();

private:
    void onWake() override;
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void FalsoUpdate();
    void NuevaVista();
    void hypnotise();
    void keepWalking();
    Routine GritamosAlverte();
    void headFor(const Object& place);
    void stopWalking();
    void repairAt(const Object& spot);
    Routine TerminaPec();
    void sitDown();

    void fire(std::string_view trigger, float animatorSpeed);
    void Tecleando();
    void PlayWalkAnim();
    void PlayRunAnim();
    void PlayShootAnim();
    void PlayImpresora();
};

}  // namespace vant
