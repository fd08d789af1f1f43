#pragma once

#include "platform/scene.h"

namespace vant {

class NavAgent;
class StateController;

/// Lets an enemy hurry while it is far away and off screen. It sits on the enemy's rendered body.
class SpeedVisible : public Component {
public:
    Ref<Object> player;
    float checkInterval = 1;
    float closeDistance = 10;
    float normalSpeed = 3.5f;
    float increasedSpeed = 35;
    Ref<NavAgent> navMeshAgent;
    bool isPlayerVisible = false;  ///< A camera draws the enemy.
    Ref<StateController> mState;

private:
    void onFirstFrame() override;
    void onBecameVisible() override;
    void onBecameInvisible() override;
    bool isClose() const;
    void CheckDistance();
    void NoUpdate();
};

}  // namespace vant
