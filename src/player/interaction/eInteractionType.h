#pragma once

#include <string_view>

namespace vant {

/// The kind of thing that the player looks at or holds.
enum class eInteractionType {
    NULL_TYPE,
    PUT_BACK,
    STATIC,
    PICKUP,
    ACTIVATE,
    PHOTO,
    AUDIODIARY,
    INVENTORY,
    DOCK,
    DROP,
    SPIRAL,
    BARREL_EXPLOSIVE,
};

std::string_view nameOf(eInteractionType type);

}  // namespace vant
