/*
 * Keeps the journal's collider off from its opening until deactivateJournal, which also replaces
 * the prompt if postReadInteractionString has text.
 */
#include "player/interaction/TarnteractableJournalScript.h"

#include "platform/physics.h"

namespace vant {

void TarnteractableJournalScript::activateJournal() {
    object().get<Collider>()->enabled = false;
    opened();
}

void TarnteractableJournalScript::deactivateJournal() {
    if (!postReadInteractionString.empty()) interactionString = postReadInteractionString;
    object().get<Collider>()->enabled = true;
}

}  // namespace vant
