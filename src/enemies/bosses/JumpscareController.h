#pragma once

#include "enemies/machine/EnemyStats.h"
#include "enemies/shared/RagDollElement.h"

namespace vant {

class Salud;
class StateController;

/// What an enemy does when it catches the player. This one does nothing.
class JumpscareController : public Component {
public:
    /// The catch.
    virtual void Jumpscare1() {}
    virtual void DetectadoCheck() {}

protected:
    static Salud& playerDeathHandler();
    /// Untags and freezes the player, and tells his death handler.
    static void seizePlayer();
    static void allowCrouching();

    /// Stuns the enemy and lays it down for its knock-out time, not counting cutscenes. Nothing when it is down
    /// already.
    void knockOut(StateController& controller, const RagDollJoints& joints);
    /// Takes the agent off its path, where the enemy has fallen.
    void dropAgent(StateController& controller);
    void getUp(StateController& controller, const RagDollJoints& joints);
    static bool isDown(const StateController& controller);

private:
    Routine DeNuevoSigo(Ref<StateController> controller, RagDollJoints joints);
};

/// The small enemy, who never kills and starts to make noise after a while.
class JumpMini : public JumpscareController {
private:
    void onFirstFrame() override;
    void Sonido();
};

}  // namespace vant
