#pragma once

// What is collected in the Christmas level. One use takes each, whatever the player holds.

#include "platform/shapes.h"
#include "player/interaction/TarnInteraccionActivar.h"

namespace vant {

class ChristmasGestor;
class ChristQuest;

/// Golden, unlike any parcel of the level, and standing on its origin.
Shapes presentModel();
/// "Present".
TarnInteraccionActivar& addPresent(ChristQuest& quest, const Placement& at);

/// "Evidence", a red folder, which goes among the player's notes with the texts of `key` + "/title" and "/body".
TarnInteraccionActivar& addEvidence(ChristmasGestor& game, int number, const std::string& key, const Placement& at);

}  // namespace vant
