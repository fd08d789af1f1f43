#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace vant {

class Animator;
class CapsuleCollider;
class NavAgent;

/// A blind patroller who wanders between his points and catches nobody.
class PatrolVarn : public Component {
public:
    enum class State { enPose, enPatrol, enReset };

    AudioClip meGolpean;
    Refs<Object> sitioPatrol;
    Ref<CapsuleCollider> miCapsula;
    float currentSpeed = 0;
    float maxPatrolWaitTime = 4;
    std::string andarTrigger = "andando", poseTrigger = "enPose", risasTrigger = "risas";

    Ref<AudioSource> mSource;  ///< Its own clip is his laugh.
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    State estado = State::enPose;
    int destPoint = 0;
    Vec3 targetPosition;
    float walkSpeed = 0;
    bool esperando = false;     ///< Waiting at a point.
    bool isCinematica = false;  ///< Halted.
    Event<> gotUp;

    /// Sets him going.
    void EmpiezaMoverte();
    void GotoNextPoint();
    /// Puts him at that place.
    void MeVoyPosicion(Ref<Object> posicion);
    /// Halts him.
    void DetenteAgent();
    void Empiezacine();
    /// He stands and laughs for good.
    void NuevoGameOver();
    /// Drops his route; he stays down.
    void AnulaRuta();
    /// Knocks him out for 35 s.
    void MeHanDado();
    void RagdollSI();
    void CorrerVisible();
    void PlayIdleAnim();
    /// Laugh.
    void PlayRisas();

private:
    void onWake() override;
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;

    void FalsoUpdate();
    void SegunEstado();
    Routine Esperando();
    void Patrulla();
    void ResetPatrol();
    Routine DeNuevoSigo();
    void PlayWalkAnim();
    void fire(std::string_view trigger, float animatorSpeed);
};

}  // namespace vant
