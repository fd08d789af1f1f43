/*
 * Sends an item along a path and hides it at the end, and holds the test that catcher and strip
 * share.
 */
#include "puzzles/vacuum/DeactivaAnima.h"

#include "common/layers.h"
#include "platform/animation/animator.h"
#include "platform/physics/physics_2d.h"

namespace vant {

void DeactivaAnima::Paseando(const TweenPath& ruta, float speed) {
    object().setPosition(ruta.nodes.at(0));
    moveAlong(object(), ruta.nodes, speed, easeType, [self = Ref(this)] { self->Unactive(); });
}

void DeactivaAnima::Unactive() { object().setActive(false); }

bool collectFallingItem(Collider2D& collider) {
    if (collider.object().layer() != layers::MiniGameItem || !collider.isRunning()) return false;
    // Keeps a taken item from counting again; SacandoItems switches the collider back on for the
    // next drop.
    collider.enabled = false;
    collider.object().get<Animator>()->play("colect");
    return true;
}

}  // namespace vant
