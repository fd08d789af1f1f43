#pragma once

#include "platform/scene.h"

namespace vant {

/// Calls `apply` once a frame with the share of the duration that has passed: first with 0, and last with exactly 1.
template <class Apply>
Routine overSeconds(float duration, Apply apply) {
    static_assert(std::is_trivially_destructible_v<Apply>, "a lambda inside co_await captures by reference");
    for (float elapsed = 0; elapsed < duration; elapsed += frameTime()) {
        apply(elapsed / duration);
        co_await nextFrame();
    }
    apply(1.0f);
}

}  // namespace vant
