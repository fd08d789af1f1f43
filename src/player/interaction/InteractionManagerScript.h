#pragma once

#include <array>

#include "platform/scene.h"
#include "player/hud/TarnHUDData.h"
#include "player/interaction/eInteractionState.h"
#include "player/movement/ControlPlayer.h"

namespace vant {

class BaseInteraccion;
class Hypnosis;
class InteractableDockScript;
class InteractableInventoryItemScript;
class InteractablePickupScript;
class InventoryManagerScript;
class TarnHud;
class TarnInteraccionActivar;

/// The player's eyes and hands: finds what he looks at, acts on his input, carries what he holds, seats him in docks,
/// opens the menu, and tells the HUD about all of it.
class InteractionManagerScript : public Component {
public:
    static inline Ref<InteractionManagerScript> Instance;

    LayerMask putbackLayerMask;
    LayerMask interactionLayerMask;
    float interactionRange = kInfinity;  ///< Each interactable has a reach of its own.
    Ref<Object> currentInteractableObject;
    Ref<Object> currentHeldObject;
    Ref<Object> currentPutbackObject;
    Ref<Object> interactionObjectPickupLocation;  ///< The hand.
    Ref<Object> interactionObjectTossLocation;
    Ref<Object> interactionInventoryLocation;  ///< Where stored items are parked.
    Ref<Object> interactionObjectExamineLocation;
    bool examiningObject = false;
    bool cameraZoomedIn = false;
    float unZoomedFOV = 0;
    Ref<Hypnosis> CamHypno;
    float highlightedGamePadSensitivity = 10;
    float smoothMouseChangeRate = 2;  ///< Units of sensitivity per second.
    float startingMouseSensitivity = 0;
    float targetMouseSensitivity = 0;
    bool smoothMouseChange = false;
    Ref<Object> thePlayer;
    Quat lastObjectHeldRotation;
    float tossImpulseFactor = 2.5f;
    Ref<Object> currentDock;
    bool dockingInProgress = false;
    ControlPlayer::ePlayerDockingState currentDockActionType = ControlPlayer::ePlayerDockingState::IDLE;
    Ref<InventoryManagerScript> inventoryManager;
    Ref<TarnHud> myHUD;
    std::shared_ptr<TarnHUDData> myHUDData;
    eInteractionState currentInteractionState = eInteractionState::FREE;
    bool initialized = false;
    Ref<Object> currentLookedAtObject;
    Ref<Object> afterPlayer;  ///< What he held when he was caught, hidden until it is given back.
    Vec3 beforeItem;          ///< Where he held it.
    LayerMask layerSuelo;     ///< What is too near to throw at.
    bool tomaFotos = false;   ///< Photo mode.

    void initialize();

    Ref<Object> GetCurrentHeldObject() const { return currentHeldObject; }
    Ref<Object> getHeldObject() const { return currentHeldObject; }
    bool HasObjectInHand() const { return bool(currentHeldObject); }
    bool IsHoldingHammer() const;
    eInteractionType getHeldObjectType() const;
    Ref<Object> GetLookedAtObject() const { return currentLookedAtObject; }
    TarnHUDData& GetHUDData() const { return *myHUDData; }
    void showNotification(const std::string& message);
    void unhideAllUI();
    /// Name and kind of the looked-at object, of the put-back spot and of the held object.
    std::array<std::string, 6> FetchCurrentInteractionDebugData() const;

    /// What the Interact input does.
    void DoInteractAction();
    /// The on-screen take button: the same as DoInteractAction.
    void GetHeldObject() { DoInteractAction(); }
    /// Activates the object if the player has what it requires.
    void attemptActivation(Object& objectToActivate);
    /// Collects the object's note, if it has one that is still to be collected.
    void retrieveNote(Object& noteCarrier);

    // Menus.

    void openMenu();
    void closeMenu();
    /// Pauses for a panel that is not the in-game menu.
    void openMenuPanel();
    void closeMenuPanel();
    /// The in-game menu has closed itself.
    void SalidaMenu();
    void setInteractionState(eInteractionState state);

    // Freezing the player. Calls do not nest: the first end frees him.

    void BeginCutscene();
    void EndCutscene();
    void suspendPlayerAndInteraction();
    void resumePlayerAndInteraction(bool resetLook);
    void disableMovement();
    void enableMovement();
    void resetPlayerOnReturnToMainMenu();

    // Look sensitivity.

    void rememberStartingMouseSensitivity();
    void restorePreviousMouseSensitivity(bool smoothTransition);
    void setMouseSensitivity(float sensitivity);
    void changeMouseSensitivityFromMenu(float sensitivity);

    // The hand.

    void moveObjectToPlayersHand(Object& go);
    void holdObjectFromGameLoad(InteractablePickupScript& itemToHold);
    /// Puts the held object back on the spot that he looks at, or else throws it.
    void Depositar();
    void DropHeldObject();
    /// Whether there is room to throw. Says so on the hint line when there is not.
    bool SePuedeTirar();
    /// Tells him that he cannot throw here.
    void MostrarNoPuedes();
    /// Lets go of the pickup; `lanzado` throws it.
    void tossObject(InteractablePickupScript& pickup, bool lanzado);
    /// Hides the held object while he is caught. It falls where he was 8 s later.
    void DropDeadObject();
    void DelayDrop();
    void HandleBarrelPlacement(Ref<Object> placementPosition, Ref<Object> placementZone);
    /// Forgets the held object, which stays where it is.
    void DestroyItem();

    // The inventory.

    void putObjectIntoInventory(InteractableInventoryItemScript& item, bool playSound);
    /// Whether the player may store it himself.
    static bool canBeStored(const InteractableInventoryItemScript& item);
    /// Stores the looked-at item.
    void putIntoInventory();
    /// Whether he can let go of something right now. Says so on the hint line when he cannot.
    bool canLetGo();
    /// Whether his hand is empty or can be emptied for an item from the inventory.
    bool canFreeHand();
    void dropObjectFromInventory(Ref<InteractableInventoryItemScript> item);
    void holdObjectFromInventory(InteractableInventoryItemScript& item);
    void consumeObjectFromInventory(InteractableInventoryItemScript& item);

    // Docks.

    void DockPlayer(InteractableDockScript& dock);
    void UnDockPlayer(bool smoothDock);
    bool dockingCompleted() const;
    /// Leaves the dock at once.
    void SoloUnDock();
    /// The get-up button.
    void Levantate() { UnDockPlayer(true); }

private:
    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroy() override;

    ControlPlayer& movement() const;
    Ref<BaseInteraccion> currentInteractable() const;
    eInteractionType lookedAtType() const;

    void playFreeFrame();
    void resolveViewRay();
    void lookAtInteractable(BaseInteraccion& interactable, float hitDistance);
    void lookForPutbackSpot(const Ray& view);
    void releaseInteractable();
    void updateObjectHighlights();
    void highlightInventoryItem(BaseInteraccion& item);
    void easeMouseSensitivity();
    void refreshHUDData();
    void describeHeldObject(TarnHUDData& data) const;
    void describeLookedAtObject(TarnHUDData& data) const;

    /// Where the player has what the activatable requires: nowhere, in the hand, or in the inventory. Free when it
    /// requires nothing just now.
    enum class Supply { None, Free, Hand, Inventory };
    Supply supplyFor(const TarnInteraccionActivar& lock) const;
    /// A refusal stands only while the player still lacks what was required.
    void withdrawSpentRefusal(BaseInteraccion& interactable) const;

    void interactWithEmptyHands(BaseInteraccion& target);
    void interactWithFullHands(BaseInteraccion& target);
    void takeFromWorld(InteractablePickupScript& pickup);
    void useDock(BaseInteraccion& target);
    void fitHeldDetonator(Object& barrel);
    void endZoom();

    void followHand();
    void putBackHeldObject();
    void handleStoreInput();
    void storeHeldObject();
    bool storeIfAllowed(Ref<InteractableInventoryItemScript> item);
    static bool isPlacedBarrel(const Object& item);
    static void stow(Object& item, Object& place);
    static void setLoose(Object& item);
    void destroyHeldObject();

    void checkDockingCompletion();
    void showPlayerOutsideDock();
};

}  // namespace vant
