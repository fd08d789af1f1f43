#pragma once

// What the player can pick up. Each stands on `at`, stays put until it is taken, falls when it is thrown, and comes
// back to him if it lands where he cannot get at it. An object is named after its kind.

#include "player/interaction/InteractableInventoryItemScript.h"
#include "scenes/kit/items/model.h"

namespace vant {

class Disparando;

struct PickupOptions {
    /// The key of its name. Items and throwables have one of their own.
    std::string name;
    /// In place of the usual model, standing on its origin.
    const Shapes* model = nullptr;
    std::string tag;
    /// For something in a drawer or on a cart.
    Ref<Object> parent;
    /// Metres a second at which it leaves the hand.
    float throwSpeed = 5.5f;
    /// The place where it stood accepts it again.
    bool canBePutBack = true;
    /// For an item: it goes straight into the inventory. Coins, photographs and parts always do.
    bool storedAtOnce = false;
    /// For an item: it has to be carried, and cannot be stored.
    bool handOnly = false;
};

/// Bind `obtained` for what follows from finding it: storing an item straight from the world fires no OnPickupEvent.
///
///     addItem(eInventoryItems::KEYCARD, at, {.name = "Office/securityPass"}).obtained.add(game,
///     &GameGestor::SacaTexto, "x");
InteractableInventoryItemScript& addItem(eInventoryItems kind, const Placement& at, const PickupOptions& options = {});
std::string itemNameKey(eInventoryItems kind);
/// False for the kinds that only serve to keep a lock shut.
bool canBeFound(eInventoryItems kind);

enum class Throwable { Doll, BananaPeel, Mug, Can, Stapler, PaperBall, Cube, Snowball };
InteractablePickupScript& addThrowable(Throwable kind, const Placement& at, const PickupOptions& options = {});
/// Any other thing to carry. `objectName` is what put-back spots go by; `options` must give its name and model.
InteractablePickupScript& addPickup(std::string objectName, const Placement& at, const PickupOptions& options);

/// The hunter weapon. While he holds it the gun's buttons show, and the game manager knows.
InteractablePickupScript& addGun(const Placement& at, Disparando& gun);
/// An amulet that gives the eye's button to a player who started without it.
InteractableInventoryItemScript& addEye(const Placement& at);

}  // namespace vant
