/*
 * Decides what happens when the player uses a held item on a fuel can. UsarBidon reads the item
 * and its kind, then either opens the can or tries to charge a battery. Opening runs as a short
 * cutscene: fill drives the progress bar, starts the lid and leaves it to Keeplaying to give
 * control back. A battery is charged only at a can that is open and not empty.
 */
#include "puzzles/hive/PuzzleBidon.h"

#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/picture.h"
#include "player/interaction/InteractableInventoryItemScript.h"
#include "player/interaction/InteractionManagerScript.h"
#include "puzzles/shared/game_access.h"
#include "puzzles/shared/over_seconds.h"

namespace vant {
namespace {

// The Hive gives the office's item kinds meanings of its own.
constexpr eInventoryItems kOpener = eInventoryItems::LLAVEOFI;
constexpr eInventoryItems kEmptyBattery = eInventoryItems::KEYCOCHE;
constexpr float kLidSeconds = 2;

Ref<InteractableInventoryItemScript> itemOf(Ref<Object> held) {
    // Null both for an empty hand and for an object without the item script.
    return held ? held->get<InteractableInventoryItemScript>() : nullptr;
}

}  // namespace

void PuzzleBidon::UsarBidon() {
    GetHeldItem();
    if (itemTypo == kOpener) AbriendoBidon();
    if (itemTypo == kEmptyBattery) tryBattery();
    if (!itemHeld) {
        showHint("Kestrel/itemgTank");
        playSound("error");
        logInfo("caso 4");
    }
}

// A closed can gives the tool hint even when it is empty, so the player learns that only after
// opening it.
void PuzzleBidon::tryBattery() {
    if (!abierto) {
        showHint("Kestrel/itemgTank");
        logInfo("caso 3");
    } else if (vacio) {
        logInfo("caso 2b");
        showHint("Kestrel/itemgEmpty");
        playSound("error");
    } else {
        logInfo("caso 2");
        RellenaBateria();
    }
}

void PuzzleBidon::GetHeldItem() {
    itemHeld = InteractionManagerScript::Instance->GetCurrentHeldObject();
    if (const auto item = itemOf(itemHeld)) itemTypo = item->inventoryItemType;
}

void PuzzleBidon::AbriendoBidon() {
    hudImage->setFillAmount(0);
    logInfo("caso 1");
    // Set before the bar has filled, so the can counts as open from the start of the cutscene.
    abierto = true;
    start(fill());
    GameGestor::Instance->pickupCamera->enabled = false;
    interactions().BeginCutscene();
}

Routine PuzzleBidon::fill() {
    co_await overSeconds(fillDuration, [this](float share) { hudImage->setFillAmount(share); });
    animAbre->enabled = true;
    playSound("pickPass");
    // Leaves time for the lid. With the default fillDuration the player is held for 2 + 2 = 4
    // seconds.
    callLater("Keeplaying", kLidSeconds, &PuzzleBidon::Keeplaying);
    hudImage->setFillAmount(0);
}

void PuzzleBidon::Keeplaying() {
    gameManager().pickupCamera->enabled = true;
    interactions().EndCutscene();
}

void PuzzleBidon::RellenaBateria() {
    const auto battery = itemOf(itemHeld);
    if (!battery) return;
    // Only the battery changes. The can keeps its state and can charge another.
    itemHeld->getInChildren<MeshRenderer>()->setMaterial(lleno);
    battery->CambiaTipo();
    playSound("pickPass");
    battery->setInteractionString("Kestrel/itemGBatery");
}

}  // namespace vant
