#pragma once

#include "platform/renderer/forward.h"
#include "player/interaction/BaseInteraccion.h"

namespace vant {

/// A journal or photograph that the player reads once, taking its note.
class TarnteractableJournalScript : public BaseInteraccion {
public:
    std::string postReadInteractionString;
    std::vector<TexturePtr> journalPages;
    Event<> opened;  ///< The player has just used it.

    bool interactionsAllowedWhenHoldingObject() const override { return false; }
    void activateJournal();
    void deactivateJournal();

private:
    void onWake() override { wakeAs(eInteractionType::PHOTO); }
};

}  // namespace vant
