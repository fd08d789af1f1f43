/*
 * Spreads the inventory's notes over pages of slots and keeps track of the open note. The page
 * number is stored first, the slots are filled from it, and then the selection and the page
 * controls are brought up to date. Slots work with places on the page while
 * previouslySelectedNoteSlotIndex counts through the whole list, and firstNoteOfPage() converts
 * between the two.
 */
#include "player/menu/TarniGameMenu.h"

#include "platform/localization.h"
#include "platform/ui/label.h"
#include "player/inventory/InventoryManagerScript.h"
#include "player/menu/NoteEntrySlot.h"
#include "player/menu/TarnMenuButton.h"

namespace vant {
namespace {

constexpr size_t kNotes = size_t(eMenuTab::NOTES);

}  // namespace

void TarniGameMenu::refreshNoteSlotsView() {
    noteData = InventoryManagerScript::Instance->getNoteData();
    // If the list has become shorter, the remembered page is brought back into range.
    selectNotePage(previouslySelectedPage[kNotes]);
}

int TarniGameMenu::getMaxPagesForTab() const {
    if (currentMenuTab != eMenuTab::NOTES) return 0;
    if (itemsPerPage[kNotes] == 0) return 1;
    // Rounds up: 10 notes in 4 slots give 9 / 4 + 1 = 3 pages. With no notes, -1 / 4 is 0 and one
    // empty page remains.
    return (int(noteData.size()) - 1) / itemsPerPage[kNotes] + 1;
}

int TarniGameMenu::firstNoteOfPage() const { return previouslySelectedPage[kNotes] * itemsPerPage[kNotes]; }

void TarniGameMenu::selectNotePage(int pageNumber) {
    // The lower bound is applied last, so that a count of 0 pages gives page 0 and not -1.
    const int page = std::max(0, std::min(pageNumber, getMaxPagesForTab() - 1));
    // Must be stored before the loop, because firstNoteOfPage() reads it.
    previouslySelectedPage[kNotes] = page;
    for (int i = 0; i < std::ssize(noteSlots); ++i) {
        // On page 2 with 4 slots the first note is 8, so 10 notes fill slots 0 and 1 and the other
        // two are cleared.
        if (const int note = firstNoteOfPage() + i; note < std::ssize(noteData)) {
            noteSlots[i]->setNoteData(i, noteData[note].NoteTitle());
        } else {
            noteSlots[i]->clearNoteData();
        }
    }
    // Compares the places that the slots have just been given, so it has to follow the loop.
    restoreSelectedNoteSlot();
    refreshPageHintsUI(page);
}

void TarniGameMenu::refreshPageHintsUI(int pageNumber) {
    const int pages = getMaxPagesForTab();
    // Pages count from 0 inside and from 1 on screen.
    pageText->text = fmt::format("{} {}/{}", translate("Page"), pageNumber + 1, pages);
    // Off the notes tab there are 0 pages, and the buttons and hints are left alone.
    if (pages < 1) return;
    const bool hasPrevious = pageNumber > 0;
    const bool hasNext = pageNumber + 1 < pages;
    previousPageButton->get<TarnMenuButton>()->setButtonInteractionState(hasPrevious);
    nextPageButton->get<TarnMenuButton>()->setButtonInteractionState(hasNext);
    previousPageHint->setActive(hasPrevious);
    nextPageHint->setActive(hasNext);
}

void TarniGameMenu::displayNote(int noteIndex) {
    previouslySelectedNoteSlotIndex = firstNoteOfPage() + noteIndex;
    // at() throws if the place lies beyond the last note.
    const NoteData& note = noteData.at(previouslySelectedNoteSlotIndex);
    noteContentsPanel->displayNoteContents(note.NoteTitle(), note.NoteBody());
}

void TarniGameMenu::saveSelectedNoteSlot() {
    if (currentMenuTab != eMenuTab::NOTES) return;
    const Ref<NoteEntrySlot> slot = focusedControl().as<NoteEntrySlot>();
    // -1 when the focus is on something other than a filled slot.
    previouslySelectedNoteSlotIndex = slot && slot->holdsNote() ? firstNoteOfPage() + slot->currentNoteIndex : -1;
}

// Reopens the remembered note if it is on this page. If not, the contents are blanked and the
// first slot is lit and focused but not opened. The remembered index is not changed by that, so
// turning back to its page opens the note again.
void TarniGameMenu::restoreSelectedNoteSlot() {
    if (currentMenuTab != eMenuTab::NOTES) return;
    Ref<NoteEntrySlot> selected;
    for (const Ref<NoteEntrySlot>& slot : noteSlots) {
        slot->ForceUnhighlight();
        if (slot->holdsNote() && firstNoteOfPage() + slot->currentNoteIndex == previouslySelectedNoteSlotIndex)
            selected = slot;
    }
    if (selected) {
        // Ends in displayNote(), which stores the same index again.
        selected->ForceActivateSlot();
        setFocus(selected);
        return;
    }
    noteContentsPanel->clearNoteContents();
    if (noteSlots.empty() || !noteSlots.front()->holdsNote()) return;
    setFocus(noteSlots.front());
    noteSlots.front()->ForceHighlight();
}

void TarniGameMenu::moveToPreviousPage() {
    if (previouslySelectedPage[size_t(currentMenuTab)] > 0) turnPage(-1);
}

void TarniGameMenu::moveToNextPage() {
    // The system tab has 0 pages and stays on page 0, so neither direction turns a page there.
    if (previouslySelectedPage[size_t(currentMenuTab)] + 1 < getMaxPagesForTab()) turnPage(1);
}

// The callers have checked that the page exists.
void TarniGameMenu::turnPage(int step) {
    previouslySelectedPage[size_t(currentMenuTab)] += step;
    play(menuPageTurn);
    refreshPage();
}

void TarniGameMenu::refreshPage() {
    if (currentMenuTab == eMenuTab::NOTES) selectNotePage(previouslySelectedPage[kNotes]);
}

}  // namespace vant
