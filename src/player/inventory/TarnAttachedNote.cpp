/*
 * Gives out the translated note once, to whichever comes first: a direct call of collectNote or
 * the delay started in the first frame.
 */
#include "player/inventory/TarnAttachedNote.h"

#include "platform/localization.h"
#include "player/inventory/InventoryManagerScript.h"

namespace vant {

std::string TarnAttachedNote::NoteTitle() const { return translate(noteTitle); }

std::string TarnAttachedNote::NoteBody() const { return translate(noteBody); }

std::optional<NoteEntry> TarnAttachedNote::collectNote() {
    if (std::exchange(collected, true)) return {};
    return NoteEntry{NoteTitle(), NoteBody()};
}

void TarnAttachedNote::onFirstFrame() { start(collectLater()); }

Routine TarnAttachedNote::collectLater() {
    // The seconds field hides the function of that name, hence the vant:: prefix.
    co_await vant::seconds(seconds);
    InventoryManagerScript::Instance->addNoteEntry(collectNote());
}

}  // namespace vant
