/*
 * Declares the catcher, whose button methods only set flags that the next physics step turns into
 * velocity.
 */
#pragma once

#include "platform/scene.h"

namespace vant {

class Animator;
class Body2D;
class GestorMiniGame;

/// The catcher at the bottom of the catch mini-game.
class Dragger : public Component {
public:
    // Multiplies a direction that the buttons keep at -1, 0 or 1.
    float speed = 2;
    // While either is set, the direction axis is ignored.
    bool rightPressed = false, leftPressed = false;
    Ref<Body2D> mRigid;
    Ref<GestorMiniGame> mGestor;
    Ref<Animator> mAnim;

    void RightButton_Down() { rightPressed = true; }
    void RightButton_Up() { rightPressed = false; }
    void LeftButton_Down() { leftPressed = true; }
    void LeftButton_Up() { leftPressed = false; }

private:
    void onWake() override;
    void onPhysicsStep() override;
    void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace vant
