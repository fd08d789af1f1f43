#pragma once

#include "player/interaction/BaseInteraccion.h"
#include "player/interaction/GenericEvent.h"
#include "player/inventory/eInventoryItems.h"

namespace vant {

/// Something that the player operates: a door, a switch, a lock. It may require an item; the scene binds what it does.
class TarnInteraccionActivar : public BaseInteraccion {
public:
    enum class eInventoryRequirementMode { IN_HAND, IN_INVENTORY, IN_HAND_OR_INVENTORY };
    using eEventFireType = GenericEvent::eEventFireType;

    bool canInteractWithWhileHoldingObject = true;
    bool requiereObjetoInventario = false;  ///< An item is required.
    bool setOffRequireItem = false;
    eInventoryItems requiredItemType = eInventoryItems::KEYCARD;
    int requiredInventoryQuantity = 1;
    eInventoryRequirementMode requiredToBeInHand = eInventoryRequirementMode::IN_HAND_OR_INVENTORY;
    bool removeOnUse = false;
    eEventFireType eventFireType = eEventFireType::ONCE;
    GenericEvent ActivationEvent;
    GenericEvent ActivationFailureEvent;
    GenericEvent DeactivationEvent;
    bool toggleOffRequiresInventory = false;
    std::string toggleOnInteractionString;  ///< Also the first prompt, whatever the fire type.
    std::string toggleOffInteractionString;
    std::string failedInteractionString;
    bool toggleOnAtStart = false;
    bool toggleOffAtStart = false;
    bool estaAbierto = false;  ///< The door that it belongs to is open.
    bool toggleOn = false;
    bool eventHasFiredOnce = false;
    bool isBarrelPlacementZone = false;
    Ref<Object> barrelPlacementPosition;
    GenericEvent barrelPlaced;  ///< A barrel zone has received its barrel.

    /// Raised by any barrel zone that is used, with the place for the barrel and the zone's object.
    static Event<Ref<Object>, Ref<Object>>& OnBarrelPlacementRequested();

    bool interactionsAllowedWhenHoldingObject() const override { return canInteractWithWhileHoldingObject; }
    virtual void activate();
    void failToActivate();
    /// Whether the prompt is still the refusal of the last try.
    bool showsRefusal() const { return !refusal_.empty() && interactionString == refusal_; }
    /// Puts back the prompt that the refusal replaced, once what was missing is at hand.
    void withdrawRefusal();
    /// Whoever answers a placement request calls this once a barrel stands in the zone.
    void useUpBarrelZone();

    /// No item is required any more.
    void ChangeRequired() { requiereObjetoInventario = false; }
    /// The item is required again.
    void SiRequired() { requiereObjetoInventario = true; }
    /// The car key becomes the required item.
    void CambiaRequiredNoUsable() { requiredItemType = eInventoryItems::KEYCOCHE; }
    /// A refusal now sends the player to look for the car key.
    void changeFailedString();
    /// Switching off no longer requires the item.
    void CambiaRequiere() { toggleOffRequiresInventory = false; }

    bool RequireInventoryItem() const { return requiereObjetoInventario; }
    void RequireInventoryItem(bool required) { requiereObjetoInventario = required; }
    eInventoryItems RequiredItemType() const { return requiredItemType; }
    void RequiredItemType(eInventoryItems type) { requiredItemType = type; }
    int RequiredInventoryQuantity() const { return requiredInventoryQuantity; }
    eInventoryRequirementMode RequiredToBeInHand() const { return requiredToBeInHand; }
    bool RemoveOnUse() const { return removeOnUse; }
    eEventFireType EventFireType() const { return eventFireType; }
    bool ToggleOffRequiresInventory() const { return toggleOffRequiresInventory; }
    bool IsToggledOn() const { return toggleOn; }
    bool IsBarrelPlacementZone() const { return isBarrelPlacementZone; }
    Ref<Object> BarrelPlacementPosition() const { return barrelPlacementPosition; }

protected:
    void onWake() override { wakeAs(eInteractionType::ACTIVATE); }
    void onFirstFrame() override;

private:
    void doToggleOn();
    void doToggleOff();

    std::string refusal_;
    std::string promptBeforeRefusal_;
};

}  // namespace vant
