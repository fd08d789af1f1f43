#pragma once

// The steps of addPlayer. Each fills in its share of the kit.

#include "scenes/kit/player/player_kit.h"

namespace vant {

void addActionMap(PlayerKit& kit);
void addGameMenu(PlayerKit& kit);
void addHud(PlayerKit& kit);
void addGunMechanism(PlayerKit& kit);
/// Brings the fire point in front of the camera, and fires.
void fireFromView(Disparando& gun);
void addControls(PlayerKit& kit, const PlayerOptions& options);
/// Says how to walk and look, until he has done both. Every other control is shown on its button.
void addFirstSteps(const PlayerKit& kit);

}  // namespace vant
