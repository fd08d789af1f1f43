#pragma once

#include "player/camera/CamController.h"
#include "scenes/kit/player/player_kit.h"

namespace vant {

/// Has the player look that way at once. A teleport by itself leaves his view as it was.
inline void turnView(const PlayerKit& player, Quat way) {
    player.player->setRotation(way);
    player.camera->object().setRotation(way);
    player.camera->UpdateCameraToCurrentRotation();
}

}  // namespace vant
