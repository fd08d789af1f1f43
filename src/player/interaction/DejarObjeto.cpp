/*
 * Turns an object into a put-back spot: its collider becomes a trigger, its layer changes, and an
 * assigned pickup supplies the name to match.
 */
#include "player/interaction/DejarObjeto.h"

#include "common/layers.h"
#include "platform/physics.h"
#include "player/interaction/ObjectTypeLookup.h"

namespace vant {

std::string PutBackSpot::matchStringOf(const Object& pickup) {
    // "Crate (2)" gives "Crate". Without a delimiter the search yields npos, and substr() keeps
    // the whole name.
    return pickup.name.substr(0, pickup.name.find_first_of(ObjectTypeLookup::kNameDelimiters));
}

void PutBackSpot::onWake() {
    if (const Ref<Collider> collider = object().get<Collider>()) collider->setTrigger(true);
    object().setLayer(layers::PutBackObject);
    if (myPickupObject) setObjectToMatch(*myPickupObject);
}

}  // namespace vant
