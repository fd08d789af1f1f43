/*
 * Declares a line that stands for one note and the panel that shows the open one. The menu fills,
 * clears and lights the lines; a line reports back through displayNote() with its place on the
 * page.
 */
#pragma once

#include "player/menu/MenuWidget.h"

namespace vant {

class Label;

/// One line of the list of notes.
class NoteEntrySlot : public MenuWidget {
public:
    static constexpr int kNoNote = -1;

    // Read it through title(), since it may not have been looked up yet.
    Ref<Label> myTitle;
    Refs<NoteEntrySlot> allNoteSlots;
    int currentNoteIndex = kNoNote;  ///< Its place on the page.

    bool holdsNote() const { return currentNoteIndex != kNoNote; }
    void executeSelect() override { highlightAloneAmong(allNoteSlots); }
    void executeClick() override;
    void displayNote();
    void setNoteData(int index, const std::string& noteTitle);
    void clearNoteData();
    void enableSlot() { setUsable(true); }
    void disableSlot() { setUsable(false); }
    // Lights the slot and opens its note as a click would, provided that it is enabled and holds
    // one.
    void ForceActivateSlot();
    void ForceDeactivateSlot() { unhighlight(); }
    // Lights the slot without opening its note or unlighting the others.
    void ForceHighlight() { highlight(); }
    void ForceUnhighlight() { unhighlight(); }

    void onPointerDown(const PointerEvent&) override { executeClick(); }

private:
    void onWake() override;
    void tint(Color color) override;
    Ref<Label> title();
};

/// The title and text of the open note.
class NoteContentsPanel : public Component {
public:
    Ref<Label> noteTitle;
    Ref<Label> noteBody;

    void displayNoteContents(const std::string& title, const std::string& body);
    // Blanks both labels but leaves the panel itself active.
    void clearNoteContents() { displayNoteContents("", ""); }

private:
    void onWake() override { findLabels(); }
    void findLabels();
};

}  // namespace vant
