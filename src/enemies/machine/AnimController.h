#pragma once

#include "platform/scene.h"

namespace vant {

class Animator;
class StateController;

/// Turns what an enemy does into triggers for its animator.
class AnimController : public Component {
public:
    std::string TrPose = "enPose";
    std::string TrAndar = "andando";
    std::string TrRun = "correr";
    std::string TrOpen = "abrir";
    std::string TrKill1 = "atacar";
    std::string TrPoint = "resbalar";
    std::string sprayTrigger = "sacaSpray";
    std::vector<std::string> acciones;  ///< The triggers that are reset when another fires.
    Ref<Animator> animator;
    Ref<StateController> miStCtrl;
    float minTimeBetweenSteps = 1.4f;
    float lastStepTime = 0;
    bool imGuardia = false;  ///< The object has no state controller.
    bool imDark = false;     ///< Its attack has no animation of its own.

    /// Walk.
    virtual void Andar();
    void Run();
    /// Stand.
    void Parado();
    /// Attack.
    void JumpScare1();
    /// Stunned.
    void Aturdido();
    void AbrePuerta();
    void PoseCtrl();
    void PlaySpray();
    void Point();
    void ResetTodoTriger();
    void ResetAllTriggersExcept(std::string_view name);
    /// A foot has come down.
    void AnimaPaso();

protected:
    void fire(std::string_view trigger);

private:
    void onWake() override;
    void fireAtNormalSpeed(std::string_view trigger);
};

/// The same for a robot vacuum, whose walk is its run.
class AnimCtrlMini : public AnimController {
public:
    void Andar() override;
};

/// Describes an enemy's cone of sight for tools; it has no effect on play.
class DrawVista : public Component {
public:
    bool drawRays = true;
    bool drawVisionCone = true;
    float viewAngle = 90;
    Vec3 offset;
    Ref<Object> MisOjos;
    float vista = 0;

private:
    void onEnable() override;
};

}  // namespace vant
