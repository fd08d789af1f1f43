#pragma once

#include "platform/scene.h"

namespace vant {

class Animator;
class Body;
class MeshRenderer;
class PuzzExplode;

/// A corrupt computer node, which a few hammer blows break into fragments.
class BreakForce : public Component {
public:
    /// The node that is being struck.
    static inline Ref<BreakForce> currentAnimatingInstance;

    float force = 4;
    float torque = 2;
    int hitsRequired = 4;
    Refs<Body> childRigidbodies;  ///< The fragments.
    int currentHits = 0;
    bool isBroken = false;
    Ref<Object> contenedor;  ///< Holds the fragments.
    Ref<PuzzExplode> puzzleManager;
    Ref<Animator> animator;  ///< The hammer's, with the triggers "golpea" and "interrumpir".
    Ref<MeshRenderer> martilloAnimado;
    Ref<MeshRenderer> nodoEntero;  ///< The whole node.
    bool isHammerAnimationInProgress = false;
    Ref<Object> currentHeldObject, hiddenObjectDuringAnimation;
    RoutineHandle activeHammerRoutine;
    Ref<Object> explosion;

    /// Strikes one blow, if the player holds the hammer.
    void ActivaSecuenciaRotura();
    void PlaySound();
    void ShowHitFeedback();
    /// Breaks off the blow that is running. What the player held stays hidden.
    static void RestoreHiddenObjectBeforeDrop();
    /// Shows what the player held, if a blow is running.
    static void RestoreCurrentHiddenObject();

private:
    void onFirstFrame() override;
    Routine swingHammer();
    void putHammerAway();
    void cleanUp();
    void takeBlow();
    void shatter();
};

}  // namespace vant
