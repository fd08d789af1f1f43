#pragma once

#include "platform/shapes.h"
#include "player/inventory/eInventoryItems.h"

namespace vant {

enum class Throwable;

// Each stands or lies on its origin and faces +Z.

Shapes itemModel(eInventoryItems kind);
Shapes throwableModel(Throwable kind);
/// Points along +Z.
Shapes gunModel();
Shapes eyeModel();
Shapes keyModel(uint32_t metal, uint32_t tag);
Shapes cardModel(uint32_t color);

}  // namespace vant
