/*
 * Sets the catcher's velocity anew in each physics step, from the buttons or else from the
 * horizontal axis, and reports each item it takes to the GestorMiniGame.
 */
#include "puzzles/vacuum/Dragger.h"

#include "platform/animation/animator.h"
#include "platform/input/devices.h"
#include "platform/physics/physics_2d.h"
#include "puzzles/shared/game_access.h"
#include "puzzles/vacuum/DeactivaAnima.h"
#include "puzzles/vacuum/GestorMiniGame.h"

namespace vant {

void Dragger::onWake() {
    mRigid = object().get<Body2D>();
    mAnim = object().get<Animator>();
}

void Dragger::onPhysicsStep() {
    const bool usesButtons = rightPressed || leftPressed;
    // Both buttons held give 1 - 1 = 0, so the catcher stands still.
    const float direction = usesButtons ? float(rightPressed) - float(leftPressed) : input::directionAxes().x;
    mRigid->velocity = {direction * speed, 0};
}

void Dragger::onTriggerEnter2D(Collider2D& other) {
    if (!collectFallingItem(other)) return;
    mGestor->Capturado();
    mAnim->play("Come");
    playSound("come");
}

}  // namespace vant
