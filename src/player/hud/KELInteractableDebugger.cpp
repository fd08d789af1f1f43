/*
 * Writes the interaction manager's debug strings to a child label each frame, or keeps that label
 * disabled and empty while drawInteractDebug is false. The strings are fetched even without a
 * label, so currentInteractionData stays current.
 */
#include "player/hud/KELInteractableDebugger.h"

#include "platform/ui/label.h"
#include "player/interaction/InteractionManagerScript.h"

namespace vant {

void KELInteractableDebugger::onFirstFrame() {
    interactionManager = InteractionManagerScript::Instance;
    myDebugText = object().getInChildren<Label>();
    if (!myDebugText) logError("KELInteractableDebugger:: Cannot find its text child.");
}

void KELInteractableDebugger::onFrame() {
    currentInteractionData = interactionManager->FetchCurrentInteractionDebugData();
    if (!myDebugText) return;
    myDebugText->enabled = drawInteractDebug;
    if (!drawInteractDebug) return myDebugText->text.clear();

    // Bound by position, so the names must keep the order in which the manager fills the array.
    const auto& [seen, seenKind, spot, spotKind, held, heldKind] = currentInteractionData;
    // A seen object wins over a put-back spot.
    const std::string looking = !seen.empty() ? seen : !spot.empty() ? "(Put Back)" : "Nothing";
    myDebugText->text = fmt::format("LookingAt: [{}, type={}]\nHolding: [{}, type={}]", looking, seenKind,
                                    held.empty() ? "Nothing" : held, heldKind);
}

}  // namespace vant
