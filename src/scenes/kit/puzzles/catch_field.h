#pragma once

#include "platform/scene.h"

namespace vant {

class Dragger;
class GestorMiniGame;

/// The picture of the catch mini-game, out of the level's sight and with a camera of its own: the falling drops with
/// their pool and paths, and the catcher.
Dragger& addCatchField(GestorMiniGame& game);

}  // namespace vant
