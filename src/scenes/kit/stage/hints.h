#pragma once

// The ways in which a level helps a player who is lost.

#include "platform/shapes.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

class GesRewarPista;
class PistaPuzzle;
class TarnInteraccionActivar;

/// The hint that gives advice about the boss in place of a way.
constexpr int kBossAdviceHint = 13;

/// A button in the hints panel, labelled with the text of `key` and named after it, whose video draws the way to
/// `target`. A level has room for sixteen. An item is carried off, so lead to the place where it lies.
void addHint(const LevelStage& stage, const std::string& key, Ref<Object> target);
/// The same for one of the advert gateway's numbered targets. kBossAdviceHint takes none.
void addHint(const LevelStage& stage, int number, const std::string& key, Ref<Object> target = {});

/// Leads every hint that led to `from` to `to` instead, as when what a step asks for has moved.
void moveHint(const LevelStage& stage, Ref<Object> from, Ref<Object> to);

/// Takes the way off the floor when `usable` is used while the way leads to it. Its step is done then, though he may
/// have used it from further off than the way waits for, and what it starts may carry him elsewhere, as a ride does.
void endWayOnUse(const LevelStage& stage, TarnInteraccionActivar& usable);

/// With the reveal-items option on, an icon shows over the item while the player is near and can see it.
void addItemIcon(const LevelStage& stage, Object& item);

/// A screen, 0.9 by 0.6 with its back at `at`, that shows the text of `key` for a video.
PistaPuzzle& addPuzzleHintPanel(const LevelStage& stage, const std::string& key, const Placement& at);

/// The same for hidden things: for a video it holds the player still and shows `key` on the hint line. Tell it of each
/// find with foundHiddenObject.
GesRewarPista& addHiddenObjectsPanel(const LevelStage& stage, const std::string& key, const Placement& at,
                                     Refs<Object> hidden);
void foundHiddenObject(GesRewarPista& panel, Ref<Object> found);

}  // namespace vant
