/*
 * Builds the in-game menu: a window with a strip of tabs, a page of notes, a page of system
 * settings, and a question before he quits. Tabs and buttons call methods of `TarniGameMenu`. The
 * news of which tab is shown comes back through `tabRefreshed`, to which the tab marks and
 * `showTab` listen. The finished menu goes into the kit, where the builders of the other screens
 * find it.
 */
#include "player/interaction/InteractionManagerScript.h"
#include "player/menu/MenuTab.h"
#include "scenes/kit/player/menu_pages.h"
#include "scenes/kit/player/player_parts.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

constexpr int kMenuOrder = 300;
constexpr float kUnderline = 2;
constexpr Vec2 kWindowSize{1120, 664};

void addTab(Object& strip, TarniGameMenu& menu, eMenuTab tab, std::string name, const std::string& text) {
    Object& face = sized(strip.addChild(std::move(name)), {190, 0});
    auto& header = face.add<MenuTab>();
    header.regularColor = kText;
    header.highlightColor = kAccent;
    // `TabTo` takes a plain number, hence the cast.
    header.OnClickEvent.add(menu, &TarniGameMenu::TabTo, int(tab));
    heading(face, text).style.size = kTextSize;

    Object& mark = wash(face, "Mark", kAccent).object();
    // Both anchors lie on the bottom edge, so the mark has no height until the margin of -4 pushes
    // its top up by 4.
    rectOf(mark).span(anchor::bottomLeft, anchor::bottomRight, {.top = -4});
    // Each mark hears of every change and compares it with its own tab, so the old mark goes out
    // as the new one lights up.
    menu.tabRefreshed.add(mark, [&mark, tab](eMenuTab shown) { mark.setActive(shown == tab); });
}

void addTabArrow(Object& strip, TarniGameMenu& menu, Icon arrow, Key key, PadButton padButton,
                 void (TarniGameMenu::*turn)()) {
    Object& face = sized(strip.addChild("Turn"), {56, 0});
    icon(face, arrow, 26, kMutedText);
    shortcut(face, key, padButton);
    auto& button = face.add<Button>();
    button.takesFocus = false;
    button.clicked.add(menu, turn);
}

void addTabs(Object& header, TarniGameMenu& menu) {
    // Two tabs of 190 and two arrows of 56 take 492 of the 540, which leaves 48 for the gaps.
    Object& strip = sized(row(header), {540, 0});
    addTabArrow(strip, menu, Icon::Left, Key::Q, PadButton::LeftShoulder, &TarniGameMenu::selectPreviousMenuTab);
    addTab(strip, menu, eMenuTab::NOTES, "NotesTab", "Pause/notes");
    addTab(strip, menu, eMenuTab::SYSTEM, "SystemTab", "Pause/system");
    addTabArrow(strip, menu, Icon::Right, Key::E, PadButton::RightShoulder, &TarniGameMenu::selectNextMenuTab);
    sized(spacer(header), {40, 0});
}

void addExitConfirmation(TarniGameMenu& menu) {
    const Window question = window(*menu.menuCanvas, "ExitConfirmation", "Pause/quitTitle", 720);
    sized(text(question.body, "Pause/quitQuestion"), {0, 70});
    Object& answers = sized(row(question.body), {0, kRowHeight});
    addMenuButton(answers, "Pause/quitYes").OnClickEvent.add(menu, &TarniGameMenu::exitGameButtonPressed);
    TarnMenuButton& stay = addMenuButton(answers, "Pause/quitNo");
    stay.OnClickEvent.add(menu, &TarniGameMenu::hideExitConfirmation);
    // The keys for backing out answer no, so that a hasty press keeps him in the game.
    shortcut(stay.object(), Key::Escape, PadButton::East);
    menu.exitConfirmationPanel = question.root;
}

// Only switches panels on, and hides none of the other tab's. Whatever is not the system tab
// counts as notes, which takes three panels.
void showTab(TarniGameMenu& menu, eMenuTab tab) {
    if (tab == eMenuTab::SYSTEM) return menu.systemPanel->setActive(true);
    for (const Ref<Object>& panel : {menu.notesPanel, menu.noteContentsPanelParent, menu.pageControlPanel})
        panel->setActive(true);
    menu.refreshNoteSlotsView();
}

}  // namespace

// `text` serves both as the object's name and as its label.
TarnMenuButton& addMenuButton(Object& parent, const std::string& text) {
    Object& face = sized(buttonFace(parent, text, text), {0, kRowHeight});
    // The button gives this picture its text's colour, so only an underline of it shows, below a dark plate.
    Picture& picture = *face.get<Picture>();
    picture.borderWidth = 0;
    picture.fillStyle = FillStyle::FromBottom;
    // A share of the height, not a length: with 2 over the row's height, the filled strip comes
    // out 2 high.
    picture.setFillAmount(kUnderline / kRowHeight);
    Object& plate = wash(face, "Plate", kControl).object();
    // Stops short of the bottom by the same 2, so the strip stays in view. At index 0 the plate
    // lies behind the label.
    rectOf(plate).fill({.bottom = kUnderline});
    plate.setSiblingIndex(0);
    auto& button = face.add<TarnTextButton>();
    picture.color = button.regularColor = kText;
    button.highlightColor = kAccent;
    button.disabledColor = kLine;
    return button;
}

void addGameMenu(PlayerKit& kit) {
    Object& root = screen("GameMenu", kMenuOrder);
    root.add<AudioSource>().spatialBlend = 0;
    auto& menu = root.add<TarniGameMenu>();
    menu.myCanvas = root.get<Canvas>();
    menu.menuCanvas = root.addChild("MenuCanvas");
    menu.menuOpen = "MenuOpen";
    menu.menuClose = "MenuClose";
    menu.menuTabSelect = "MenuTab";
    menu.menuError = "MenuError";
    menu.menuPageTurn = "PageTurn";
    menu.shakeUIOnError = true;

    const Window frame = window(*menu.menuCanvas, "Pause", "Pause/title", kWindowSize.x, kWindowSize.y);
    addTabs(frame.header, menu);
    // Closing goes through the interaction manager and not straight to the menu, so
    // `kit.interaction` must be set before this runs.
    closeButton(frame).clicked.add(kit.interaction, &InteractionManagerScript::closeMenu);
    Object& body = spacer(frame.body);
    addNotesPage(body, menu);
    addSystemPage(body, menu, kit);
    addExitConfirmation(menu);
    // Comes after the pages, since the control it points to belongs to the menu's contents.
    frame.panel.firstFocus = menu.togglG;
    menu.tabRefreshed.add(menu, [&menu](eMenuTab tab) { showTab(menu, tab); });

    kit.menu = menu;
    kit.menuCanvas = menu.myCanvas;
}

}  // namespace vant
