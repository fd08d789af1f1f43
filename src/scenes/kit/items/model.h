#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"
#include "platform/shapes.h"

namespace vant {

/// A new object at the root of the scene.
Object& placeObject(std::string name, const Placement& at);

/// Draws the model on the object in its own colours. All such models share a material, so they are drawn together.
MeshRenderer& showModel(Object& object, const Shapes& model);
/// The same with the grain of a named material, such as "wood".
MeshRenderer& showModel(Object& object, const Shapes& model, const std::string& material);

}  // namespace vant
