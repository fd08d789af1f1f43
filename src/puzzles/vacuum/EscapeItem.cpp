/*
 * Reports an item that enters this trigger as missed, unless it was already taken, and plays a
 * sound.
 */
#include "puzzles/vacuum/EscapeItem.h"

#include "platform/physics/physics_2d.h"
#include "puzzles/shared/game_access.h"
#include "puzzles/vacuum/DeactivaAnima.h"
#include "puzzles/vacuum/GestorMiniGame.h"

namespace vant {

void EscapeItem::onTriggerEnter2D(Collider2D& other) {
    if (!collectFallingItem(other)) return;
    mGestor->Escapado();
    playSound("escapa");
}

}  // namespace vant
