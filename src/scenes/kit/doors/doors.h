#pragma once

// Doors. `at` is the middle of the doorway, on the floor, with its forward axis pointing through it.

#include <optional>

#include "player/doors/OpenCloseDoor.h"
#include "player/doors/Puerta.h"
#include "player/doors/PuertaSimple.h"
#include "scenes/kit/items/usables.h"

namespace vant {

enum class DoorLook { Wood, Office, Metal, Security };

struct DoorOptions {
    /// The item that unlocks it, for good. While it is locked no enemy's path leads through it. A scene unlocks it with
    /// handle.ChangeRequired(), and keeps it shut for good with SIEMPREBLOCK.
    std::optional<eInventoryItems> key;
    /// The key of the prompt after a try without the item. By default it names the item.
    std::string refusal;
    bool usesUpKey = false;
    DoorLook look = DoorLook::Office;
    Vec2 size{1.2f, 2.2f};  ///< Of the doorway.
    /// For a bare opening. A level's doorways come with a frame.
    bool framed = false;
    bool hingeOnRight = false;
    /// Enemies open it even while it is locked, and leave it open.
    bool bossHasKey = false;
    /// Enemies never open it, and turn back when they meet it.
    bool turnsEnemiesBack = false;
    /// Adds the handle's activatable, for a door whose lock is of a kind of its own. By default a plain one.
    TarnInteraccionActivar& (*handleKind)(Object& handle) = nullptr;
};

template <class Mechanism>
struct Doorway {
    Object& root;
    Mechanism& door;
    TarnInteraccionActivar& handle;
};

/// A hinged door that swings away from the player. Enemies open it.
///
///     addDoor(at, {.key = eInventoryItems::KEYALMACEN, .look = DoorLook::Metal});
Doorway<Puerta> addDoor(const Placement& at, const DoorOptions& options = {});
/// Two metal panels that slide into the wall when they are used. Enemies open it.
Doorway<PuertaSimple> addSlidingDoor(const Placement& at, const DoorOptions& options = {});
/// Panels that part by themselves for whoever comes near. Level 0 is free; 1 and 2 ask `cards` for that pass card, and
/// are closed to paths without it.
OpenCloseDoor& addGate(const Placement& at, int level = 0, Ref<GestorCables> cards = {}, Vec2 size = {1.8f, 2.3f});

}  // namespace vant
