#pragma once

#include "platform/scene.h"

namespace vant {

class NavMeshAgentController;
class RandomNavMeshMovement;

/// Gives the two spiders their routes and sends the first guard to look at things.
class GestorGuardias : public Component {
public:
    static constexpr int kSpiderRemovalReward = 6;

    Ref<NavMeshAgentController> guardia1, guardia2;
    Ref<RandomNavMeshMovement> arac1, arac2;
    Refs<Object> ruta1, ruta2, ruta3;     ///< The first spider's routes.
    Refs<Object> ruta1B, ruta2B, ruta3B;  ///< The second's.
    int spider = 0;                       ///< Not 0 when the reward that removes the spiders is owned.

    /// Starts the first spider on route 0, 1 or 2.
    void Spider1(int ruta);
    void Spider2(int ruta);
    /// Sends the first guard there.
    void InvestigaPunto(Ref<Object> posicion);

private:
    void onEnable() override;
};

/// A cube that lures a guard when it lands on the computer spot, and alarms or fells one that it hits.
class CubeCollisionDetector : public Component {
public:
    std::string targetTag = "SitioPc";
    std::string guardia = "GuaridaF";
    Ref<GestorGuardias> mGestor;
    float highImpactThreshold = 10;  ///< Metres a second.

private:
    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace vant
