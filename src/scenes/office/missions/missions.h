#pragma once

// The two missions. Only the chosen one is built; the mission manager then switches its things on and the story's off.

#include "flow/missions/GestorMision.h"
#include "scenes/office/office_scene.h"

namespace vant {

/// With two annoyances each, they fill the meter.
constexpr size_t kWorkersToAnnoy = 5;

/// Annoy the workers, follow the secretary, photograph her kiss and put up the prints.
void addSecretaryMission(Office& office);
/// The copies that the printer makes of the photograph, and the frames that take them.
void addPrints(const Office& office);
void addSecretaryCutscenes(const Office& office, Object& sweetheart);

/// Set the clocks, teleport, photograph the lord at work, shoot his generator and send the photographs.
void addLordMission(Office& office);
void addLordCutscenes(const Office& office);

}  // namespace vant
