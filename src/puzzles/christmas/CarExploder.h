#pragma once

#include "platform/scene.h"

namespace vant {

class Body;

/// A parked car that is thrown into the air when it burns up, and holds still while the player touches it.
class CarExploder : public Component {
public:
    Ref<Object> explosionPoint;  ///< Optional.
    float explosionForce = 500;  ///< The most spin on each axis.
    float upwardForce = 300;
    Vec3 randomForceRange{100, 50, 100};
    Ref<Body> rb;
    bool hasExploded = false;
    bool chocando = false;  ///< The player is touching it.

    void TriggerExplosion();
    void ResetExplosion();

private:
    void onWake() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;
    void DelayedRemove();
    void logReset() const;
};

}  // namespace vant
