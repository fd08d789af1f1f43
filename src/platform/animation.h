#pragma once

// Animation: clips, the animator that switches between them, the player of single clips and the look-at constraint.

#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/look_at_constraint.h"
