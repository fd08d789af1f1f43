#pragma once

// Cutscenes: the list of what happens when, its player, and the camera rig that shows it.

#include "platform/cutscene/camera_rig.h"
#include "platform/cutscene/cutscene_player.h"
#include "platform/cutscene/script.h"
