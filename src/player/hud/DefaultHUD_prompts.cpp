/*
 * Turns the interaction manager's record into the prompts and hints the player sees. updateHUD
 * first settles whether the interface is hidden, then the held type picks one draw method, and
 * that method chooses the prompt and hints by what is looked at. The two methods for full hands
 * treat the cases in which they differ and pass the rest to drawWithFullHands. The steps after the
 * switch override what the draw methods wrote, so they have to stay behind it.
 */
#include "player/hud/DefaultHUD.h"

#include "common/tags.h"
#include "player/hud/UIHint.h"
#include "player/interaction/InteractionManagerScript.h"
#include "puzzles/christmas/BarrilExplosivo.h"

namespace vant {

using enum eInteractionType;

// Dereferences myHUDData at once, so the record must be set by then; TarnHud::onFrame fetches it
// just before this call.
void DefaultHUD::updateHUD() {
    const TarnHUDData& data = *myHUDData;
    const bool hidden = data.dockTransitionHappeningRightNow || manuallyHidingInterface || !HUDEnabled;
    hidden ? hideAllUI() : unhideAllUI();

    switch (data.heldType) {
        case NULL_TYPE: drawEmptyHanded(); break;
        case PICKUP: drawHoldingPickup(); break;
        case INVENTORY: drawHoldingItem(); break;
        case PHOTO: drawPhotoMode(); break;
        default: logError("Player is holding object of type '{}' which is not implemented.", nameOf(data.heldType));
    }
    // Switched once a frame, because hiding a button even for a moment would end a press on it.
    showBarrelButton(!hidden && data.heldType == INVENTORY && data.lookedAtType == INVENTORY && seesUnarmedBarrel());

    // One layout leaves the drop hint as it was, and his hands may have emptied since.
    if (data.heldType != PICKUP && data.heldType != INVENTORY && data.lookedAtType == ACTIVATE)
        dropitemHint->setHint("");
    // Written on each update, so the hint empties by itself once the player is no longer docked.
    // Both flags must be true for the text to appear.
    unDockHint->setHint(data.dockedRightNow && controlHintUIEnabled ? data.currentUndockHint : "");
    // The draw methods have just set hints for whatever is looked at, so clearing them any earlier
    // would have no effect.
    if (data.examiningObject || data.zoomedIn) clearHints();
    if (data.examiningObject) reticle->get<Picture>()->enabled = false;
}

void DefaultHUD::drawEmptyHanded() {
    const TarnHUDData& data = *myHUDData;
    // Sets the common prompt first; the cases below keep it, replace it or take it back. PUT_BACK
    // takes it back because empty hands have nothing to return.
    activateReticle(data.lookedAtInteractionString);
    switch (data.lookedAtType) {
        case NULL_TYPE:
        case PUT_BACK:
            deactivateReticle();
            showHint("", kNone);
            break;
        case STATIC: setMouseHints(""); break;
        case PICKUP: showHint(TipCogerText, kInteract); break;
        case ACTIVATE: showHint(TipActivarText, kUse); break;
        case INVENTORY:
            activateReticle(data.lookedAtInventoryItemName);
            // An item that may not be taken still shows its name on the reticle, but the hint gets
            // an empty text instead of the offer to take it.
            showHint(data.lookedAtInventoryPickupPermitted ? TipCogerText : "", kInteract);
            break;
        case DOCK: showHint(data.lookedAtDockHint, kDock); break;
        case DROP: showHint(TipActivarText, kDrop); break;
        case SPIRAL: break;
        default: deactivateReticle(); setMouseHints("");
    }
}

void DefaultHUD::drawHoldingPickup() {
    const TarnHUDData& data = *myHUDData;
    switch (data.lookedAtType) {
        case PUT_BACK:
            // Its name alone would read as if it still lay there.
            activateReticle(TipDevolverText + " " + data.lookedAtPickupPutbackString);
            showHint(TipDevolverText, kInteractAndDrop);
            break;
        case STATIC:
            activateReticle(data.lookedAtInteractionString);
            setMouseHints(TipTirarText);
            break;
        case PICKUP:
        case INVENTORY:
            // Full hands can take neither kind, so the prompt carries the refusal as its extra
            // text and the hint offers throwing instead.
            activateReticle(data.lookedAtInteractionString, TipDosManosYaText);
            showHint(TipTirarText, data.lookedAtType == PICKUP ? kInteract : kDrop);
            break;
        default: drawWithFullHands(activateTwoHandsHint);
    }
}

void DefaultHUD::drawHoldingItem() {
    const TarnHUDData& data = *myHUDData;
    switch (data.lookedAtType) {
        case PUT_BACK:
            activateReticle(TipDevolverText + " " + data.lookedAtPickupPutbackString);
            setMouseHints(TipTirarText);
            break;
        case STATIC:
        case PICKUP:
            // Only a PICKUP adds the refusal; a STATIC gets an empty extra text, since there is
            // nothing to take.
            activateReticle(data.lookedAtInteractionString, data.lookedAtType == PICKUP ? TipDosManosYaText : "");
            showHint(TipTirarText, kDrop);
            break;
        case INVENTORY:
            activateReticle(data.lookedAtInventoryItemName);
            showHint(TipTirarText, kDrop);
            break;
        default: drawWithFullHands(TipDosManosYaText);
    }
}

void DefaultHUD::drawWithFullHands(const std::string& refusal) {
    const TarnHUDData& data = *myHUDData;
    switch (data.lookedAtType) {
        case NULL_TYPE:
            deactivateReticle();
            showHint(TipTirarText, kDrop);
            break;
        case ACTIVATE:
            // Example: with a pickup in hand and this flag false, the prompt gets
            // activateTwoHandsHint as its extra text and the mouse hints are emptied. With an
            // inventory item in hand the extra text is TipDosManosYaText.
            if (data.lookedAtActivateAllowedWhenHoldingObject) {
                activateReticle(data.lookedAtInteractionString);
                showHint(TipActivarText, kUse);
            } else {
                activateReticle(data.lookedAtInteractionString, refusal);
                setMouseHints("");
            }
            break;
        case DOCK:
            activateReticle(data.lookedAtInteractionString);
            showHint(data.lookedAtDockHint, kDock);
            break;
        case SPIRAL: break;
        default: deactivateReticle(); setMouseHints(TipTirarText);
    }
}

void DefaultHUD::drawPhotoMode() {
    const eInteractionType seen = myHUDData->lookedAtType;
    if (seen == ACTIVATE) {
        activateReticle(myHUDData->lookedAtInteractionString);
        return showHint(TipActivarText, kUse);
    }
    deactivateReticle();
    // Anything but these three kinds, nothing at all included, just gets an empty hint. The three
    // go on to the error, which is logged on each update while one of them is looked at.
    if (seen != PHOTO && seen != AUDIODIARY && seen != BARREL_EXPLOSIVE) return showHint("", kDrop);
    setMouseHints("");
    logError("KELDefaultHUD:: Given bad eInteractionType '{}'.", nameOf(seen));
}

// Logs on each call that reaches a tagged barrel; updateHUD puts this test last in its condition,
// so it runs only when the cheaper ones have passed. A tagged object without the BarrilExplosivo
// component gives false.
bool DefaultHUD::seesUnarmedBarrel() const {
    const Ref<Object> seen = InteractionManagerScript::Instance->GetLookedAtObject();
    if (!seen || seen->tag != tags::Barrel) return false;
    const Ref<BarrilExplosivo> barrel = seen->get<BarrilExplosivo>();
    const bool unarmed = barrel && !barrel->hasDetonator;
    logInfo(unarmed ? "Mirando un Barrel SIN activador - Botón especial activado"
                    : "Mirando un Barrel CON activador - Botón desactivado");
    return unarmed;
}

}  // namespace vant
