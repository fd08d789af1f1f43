#pragma once

// Jointed figures: how one is modelled, put into a scene and made to fall.

#include "platform/figure/figure_model.h"
#include "platform/figure/limb_reach.h"
#include "platform/figure/ragdoll.h"
