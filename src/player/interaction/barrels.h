#pragma once

#include "common/tags.h"
#include "puzzles/christmas/BarrilExplosivo.h"

namespace vant {

/// The explosive of an object that is tagged as a barrel; empty for anything else.
inline Ref<BarrilExplosivo> barrelOf(const Object& object) {
    return object.tag == tags::Barrel ? object.get<BarrilExplosivo>() : nullptr;
}

}  // namespace vant
