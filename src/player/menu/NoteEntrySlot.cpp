/*
 * Shows note titles in a list and passes the chosen one to the game menu, which writes its text
 * into the contents panel. A slot knows only its place on the page, and the menu works out the
 * note from that. Both classes can be filled before they wake, so they look up their labels on
 * demand.
 */
#include "player/menu/NoteEntrySlot.h"

#include "platform/ui/label.h"
#include "player/menu/TarniGameMenu.h"

namespace vant {

void NoteEntrySlot::onWake() {
    if (!title()) {
        logError("NoteEntrySlot '{}' is missing main image or one of NoteIcon (Image), NoteTitle (Text) child objects!",
                 object().name);
    }
    allNoteSlots = siblings<NoteEntrySlot>();
}

// The menu may fill a slot that has never been shown, and so has not woken.
Ref<Label> NoteEntrySlot::title() {
    // The search runs only while myTitle is empty. Without such a child it stays null.
    if (const Ref<Object> child = myTitle ? nullptr : object().findChild("NoteTitle")) myTitle = child->get<Label>();
    return myTitle;
}

void NoteEntrySlot::executeClick() {
    // An empty slot ignores the click even when it is lit.
    if (!interactable || !highlighted || !holdsNote()) return;
    executeSelect();
    displayNote();
}

void NoteEntrySlot::displayNote() {
    if (holdsNote()) TarnMenu::Instance().as<TarniGameMenu>()->displayNote(currentNoteIndex);
}

void NoteEntrySlot::setNoteData(int index, const std::string& noteTitle) {
    currentNoteIndex = index;
    title()->text = noteTitle;
    title()->enabled = true;
    object().setActive(true);
}

void NoteEntrySlot::clearNoteData() {
    currentNoteIndex = kNoNote;
    title()->text.clear();
    title()->enabled = false;
    // An empty line would only look like a note that failed to show.
    object().setActive(false);
}

// The highlight has to come first, because executeClick() ignores an unlit slot. The click then
// unlights the siblings and opens the note.
void NoteEntrySlot::ForceActivateSlot() {
    highlight();
    executeClick();
}

void NoteEntrySlot::tint(Color color) {
    // The call to title() also fills myTitle, which the assignment relies on.
    if (title()) myTitle->color = color;
}

void NoteContentsPanel::findLabels() {
    noteTitle = object().findDescendant("NoteTitle")->get<Label>();
    noteBody = object().findDescendant("NoteBody")->get<Label>();
}

void NoteContentsPanel::displayNoteContents(const std::string& title, const std::string& body) {
    // Until the panel has woken, the labels are looked up on each call.
    if (!isAwake()) findLabels();
    noteTitle->text = title;
    noteBody->text = body;
}

}  // namespace vant
