#pragma once

#include "common/layers.h"
#include "common/preference_keys.h"
#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/ui.h"
#include "scenes/kit/enemies/office_boss.h"
#include "scenes/kit/stage/cutscenes.h"
#include "support/player_input.h"
#include "support/world_test.h"

namespace vant {

/// The stage of a level on a floor of 40 by 40 m, loaded as the level's scene at 60 frames a second. The player starts
/// at the origin, facing +Z. A wall 8 m long stands across x = -14 to -6 at z = 5.
class StageTest : public WorldTest {
protected:
    /// A chain of waits may run a frame late at each link.
    static constexpr float kSlack = 0.1f;

    StageTest();

    /// Loads it and plays its first frame. `furnish` adds to the scene as it is built.
    void open(LevelKind kind = LevelKind::Hive, const std::function<void()>& furnish = {});
    /// The same, and on until the player has control on day 1.
    void play(LevelKind kind = LevelKind::Hive, const std::function<void()>& furnish = {});
    /// Far from the player, on a round that keeps him there.
    JumpBoss& addBoss();
    /// A script of one shot.
    static Cutscene script(float seconds);

    GameGestor& game() const { return *stage.game; }
    Object& player() const { return *stage.player.player; }
    StateController& boss() const { return *stage.director->Boss; }
    bool hasControl() const;
    void waitForControl();
    bool showsHint(std::string_view key) const { return game().pistas->text == translate(key); }
    float overlay() const;
    float cinemaBackground() const;
    void standAt(Vec3 onFloor);
    /// Clicks the control of that name.
    void click(std::string_view name);
    /// Runs the player's death sequence to its end.
    void die();

    LevelStage stage;
};

}  // namespace vant
