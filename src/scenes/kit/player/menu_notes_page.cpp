/*
 * Builds the notes page: a column of slots on the left with the page buttons beneath it, and the
 * open note on a sheet of paper on the right. The menu gets the panels and fills them. `NoteSheet`
 * reads the note's title back each late frame, to choose between the paper and a line that says
 * why there is none.
 */
#include "player/menu/NoteEntrySlot.h"
#include "scenes/kit/player/menu_pages.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

constexpr int kSlotsPerPage = 6;
constexpr float kListShare = 0.38f;
constexpr Color kPaper = Color::hex(0xd9d1b8);
constexpr Color kInk = Color::hex(0x1f1c19);

/// Shows the sheet of paper while a note is open, from its top, and otherwise says why there is none.
class NoteSheet : public Component {
public:
    Ref<TarniGameMenu> menu;
    Ref<Picture> paper;
    Ref<ScrollView> scroll;
    Ref<Label> placeholder;

private:
    void onLateFrame() override {
        // An empty title stands for no open note.
        const std::string& title = menu->noteContentsPanel->noteTitle->text;
        // A new title counts as a new note and scrolls back to the start. Between two notes of the
        // same title the scroll position stays.
        if (std::exchange(shownTitle_, title) != title) scroll->scrollToStart();
        paper->enabled = !title.empty();
        placeholder->enabled = title.empty();
        placeholder->setKey(menu->noteData.empty() ? "Pause/noNotes" : "Pause/chooseNote");
    }

    std::string shownTitle_;
};

void addSlot(Object& list) {
    Object& face = sized(card(list, "NoteSlot"), {0, kRowHeight});
    face.get<Picture>()->color = lerp(kSurface, kControl, 0.55f);
    Object& title = text(face, "", anchor::left).object();
    title.name = "NoteTitle";
    rectOf(title).fill({18, 18, 4, 4});
    auto& slot = face.add<NoteEntrySlot>();
    slot.regularColor = kText;
    slot.highlightColor = kAccent;
    addHoverSound(slot);
}

/// Gives the button and the hint of its shortcut.
std::pair<Ref<Object>, Ref<Object>> addPageButton(Object& bar, TarniGameMenu& menu, const std::string& arrow, Key key,
                                                  PadButton padButton, void (TarniGameMenu::*turn)()) {
    TarnMenuButton& button = sized(addMenuButton(bar, arrow), {96, kRowHeight});
    button.OnClickEvent.add(menu, turn);
    // The badge moves to an object of its own, so that the menu can switch the hint apart from the
    // button.
    Object& hint = button.object().addChild("Hint");
    shortcut(button.object(), key, padButton).badge->attachTo(hint);
    return {button.object(), hint};
}

void addPageControls(Object& body, TarniGameMenu& menu) {
    Object& bar = row(body);
    // Both anchors lie on the bottom edge, so the negative margin gives the bar its height of one
    // row.
    rectOf(bar).span(anchor::bottomLeft, {kListShare, 0}, {.top = -kRowHeight});
    std::tie(menu.previousPageButton, menu.previousPageHint) =
        addPageButton(bar, menu, "←", Key::Z, PadButton::LeftTrigger, &TarniGameMenu::moveToPreviousPage);
    menu.pageText = caption(bar, "");
    std::tie(menu.nextPageButton, menu.nextPageHint) =
        addPageButton(bar, menu, "→", Key::X, PadButton::RightTrigger, &TarniGameMenu::moveToNextPage);
    menu.pageControlPanel = bar;
}

void addContents(Object& body, TarniGameMenu& menu) {
    Object& panel = card(body, "NoteContents");
    // Starts where the list ends, at 38% of the width, plus two gaps.
    rectOf(panel).span({kListShare, 0}, anchor::topRight, {.left = 2 * kGap});
    auto& sheet = panel.add<NoteSheet>();
    sheet.menu = menu;
    sheet.placeholder = text(panel, "");
    sheet.placeholder->color = kMutedText;
    sheet.paper = wash(panel, "Paper", kPaper);
    sheet.paper->cornerRadius = kCornerRadius;
    sheet.scroll = scrollList(panel, "Scroll");
    rectOf(sheet.scroll->object()).fill(Margins::all(kPadding));

    Object& lines = sheet.scroll->content->object();
    // A braced list is evaluated from left to right, so the heading becomes child 0 and the body
    // child 1. The names given below rely on that.
    for (Label* label : {&heading(lines, ""), &text(lines, "")}) {
        label->color = kInk;
        label->style.alignment = anchor::topLeft;
    }
    lines.child(0)->name = "NoteTitle";
    lines.child(1)->name = "NoteBody";
    panel.add<NoteContentsPanel>();
    menu.noteContentsPanelParent = panel;
}

}  // namespace

void addNotesPage(Object& body, TarniGameMenu& menu) {
    Object& list = column(body, kGap * 0.75f, anchor::top);
    list.name = "NotesPanel";
    // Leaves one row and a gap free at the bottom for the page buttons.
    rectOf(list).span(anchor::bottomLeft, {kListShare, 1}, {.bottom = kRowHeight + kGap});
    // A fixed set of slots, which serves whichever page of notes is shown.
    for (int i = 0; i < kSlotsPerPage; ++i) addSlot(list);
    menu.notesPanel = list;
    addPageControls(body, menu);
    addContents(body, menu);
}

}  // namespace vant
