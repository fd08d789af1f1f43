/*
 * Finds a type's name by its position, so kNames must keep the order of the enum: DOCK is 8 and
 * picks the ninth name.
 */
#include "player/interaction/eInteractionType.h"

namespace vant {

std::string_view nameOf(eInteractionType type) {
    constexpr std::string_view kNames[] = {"NULL_TYPE", "PUT_BACK", "STATIC",     "PICKUP",
                                           "ACTIVATE",  "PHOTO",    "AUDIODIARY", "INVENTORY",
                                           "DOCK",      "DROP",     "SPIRAL",     "BARREL_EXPLOSIVE"};
    return kNames[size_t(type)];
}

}  // namespace vant
