#pragma once

#include "platform/scene.h"

namespace vant {

/// A soft dark patch on the floor under something that moves, which baked light cannot shade.
Object& addShadow(Object& parent, float radius);

}  // namespace vant
