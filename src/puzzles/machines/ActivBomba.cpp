/*
 * When the tagged bomb enters the trigger, starts the countdown, changes the bomb's layer and
 * pickup state, and raises bombPlaced. Other objects are ignored.
 */
#include "puzzles/machines/ActivBomba.h"

#include "common/layers.h"
#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "platform/physics/collider.h"
#include "player/interaction/InteractableInventoryItemScript.h"

namespace vant {

void ActivBomba::onTriggerEnter(Collider& other) {
    Object& bomb = other.object();
    if (bomb.tag != tags::SuperBomba) return;
    GameGestor::Instance->Contador2();
    bomb.setLayer(layers::Default);
    bomb.get<InteractableInventoryItemScript>()->CambiaPickup();
    bombPlaced();
}

}  // namespace vant
