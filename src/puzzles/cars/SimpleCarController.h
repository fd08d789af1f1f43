#pragma once

#include "platform/scene.h"
#include "puzzles/cars/AxleInfo.h"

namespace vant {

/// A car that the player drives while this is enabled, and that ends the game at the car park's exit.
class SimpleCarController : public Component {
public:
    std::vector<AxleInfo> axleInfos;
    float maxMotorTorque = 0;
    float maxSteeringAngle = 0;
    int Force = 0, Radius = 0;  ///< Of its explosion.

    void DestroyCar();

private:
    void onPhysicsStep() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace vant
