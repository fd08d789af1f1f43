#pragma once

// For the scenes that are only looked at: the main menu and the closing scene.

#include "platform/scene.h"

namespace vant {

class Camera;

/// The main camera, with ears and a glow. On a screen narrower than 16:9 it sees as much to the sides, and more above
/// and below.
Camera& addShowCamera(Object& object);

/// The company's emblem, a glowing spiral that never stops turning. It faces the object's forward direction.
void addEmblem(Object& object, float radius);

}  // namespace vant
