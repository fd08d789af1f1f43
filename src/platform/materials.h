#pragma once

// The library of named materials, whose textures are painted from the recipes in assets/materials/.

#include <memory>
#include <string_view>

#include "platform/color.h"

namespace vant {

class Material;

/// A new material that shares the recipe's texture, so it may be changed freely. Most surfaces are nearly white and
/// take their colour from `tint` and the mesh. An unknown name logs an error and gives a plain material.
std::shared_ptr<Material> namedMaterial(std::string_view name, Color tint = colors::white);

}  // namespace vant
