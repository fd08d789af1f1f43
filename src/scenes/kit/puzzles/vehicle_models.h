#pragma once

// Snowed-in vehicles. Each stands on its origin and faces +Z.

#include "platform/shapes.h"

namespace vant {

constexpr Vec3 kHatchbackSize{1.7f, 1.45f, 3.8f};
constexpr Vec3 kVanSize{1.8f, 2, 3.9f};

Shapes hatchbackModel(uint32_t color);
Shapes vanModel(uint32_t color);

}  // namespace vant
