#pragma once

#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "player/camera/CamController.h"
#include "player/gun/Disparando.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/inventory/InventoryManagerScript.h"
#include "playthrough/player/playthrough.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/stage/stage.h"
#include "support/player_input.h"

namespace vant {

constexpr float kWallZ = 4;

/// Facing the player, `gap` in front of the hall's wall.
Placement byWall(float x, float height = 0, float gap = 0);
Object& addBlock(Vec3 center, Vec3 size);

/// The real player and managers in a bare hall, with the puzzle under test. He starts at the origin, facing a wall.
class PuzzleTest : public Playthrough {
protected:
    /// Builds the hall with what `furnish` adds, and waits for the first day.
    void begin(const std::function<void()>& furnish);
    virtual Controls controls() const { return Controls::KeyboardAndMouse; }

    /// He walks up and down 8 m behind the start.
    void addBoss();
    /// Holds the stick or the keys that way.
    void steer(Vec2 direction, float duration);
    /// Puts a new item straight into the inventory.
    void give(eInventoryItems kind, int count = 1);
    int countOf(eInventoryItems kind) const { return InventoryManagerScript::Instance->inventoryQuantity(kind); }
    /// Where he touches the floor.
    Vec3 soles() const { return {feet().x, stage.player.player->get<Collider>()->bounds().min.y, feet().z}; }
    bool showsHint(std::string_view key) const { return stage.game->pistas->text == translate(key); }

    LevelStage stage;
};

/// The same, once with each kind of device.
class PuzzleOnEachDevice : public PuzzleTest, public testing::WithParamInterface<Controls> {
protected:
    Controls controls() const override { return GetParam(); }
};

}  // namespace vant
