/*
 * Opens and closes the pause menu, switches between its notes and system tabs and shakes an
 * element on an error. A tab change hides the panels, plays a sound and raises tabRefreshed, whose
 * handlers have to show what belongs to the tab. The tab is remembered on closing and restored on
 * opening. The panels must be assigned before the menu wakes, and the audio source is found only
 * on the first frame, so the menu must not be opened before that.
 */
#include "player/menu/TarniGameMenu.h"

#include "flow/game/GameGestor.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/toggle.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/menu/MenuTab.h"
#include "player/menu/NoteEntrySlot.h"
#include "player/menu/TarnMenuButton.h"

namespace vant {

void TarniGameMenu::onWake() {
    TarnMenu::onWake();
    menuCanvas = object().findChild("MenuCanvas");
    menuCanvas->setActive(false);
    // One blank note stands in until refreshNoteSlotsView() fetches the real ones.
    noteData = {NoteData()};
    for (const Ref<MenuTab>& tab : menuCanvas->getAllInChildren<MenuTab>(Search::IncludingInactive)) {
        if (tab->object().name == "SystemTab") systemTab = tab;
    }
    noteSlots = notesPanel->getAllInChildren<NoteEntrySlot>(Search::IncludingInactive);
    noteContentsPanel = noteContentsPanelParent->getInChildren<NoteContentsPanel>(Search::IncludingInactive);
    systemButtons = systemPanel->getAllInChildren<TarnMenuButton>(Search::IncludingInactive);
    exitConfirmationButtons = exitConfirmationPanel->getAllInChildren<TarnMenuButton>(Search::IncludingInactive);

    // A page holds as many notes as there are slots. The system tab's entry stays 0.
    itemsPerPage[size_t(eMenuTab::NOTES)] = int(noteSlots.size());
    previouslySelectedPage.fill(0);
    previouslySelectedTab = eMenuTab::SYSTEM;
    previouslySelectedNoteSlotIndex = -1;
}

void TarniGameMenu::onFirstFrame() {
    TarnMenu::onFirstFrame();
    // play() uses this without a check.
    menuAudio = object().get<AudioSource>();
    myCanvas->enabled = true;
    showStoredSettings();
}

void TarniGameMenu::play(const AudioClip& sound) { menuAudio->playOnce(sound); }

void TarniGameMenu::activateMenu() {
    if (menuActive) return;
    if (!device::isMobile()) input::setCursorVisible(true);
    setFocus(togglG);
    play(menuOpen);
    menuCanvas->setActive(true);
    currentMenuTab = previouslySelectedTab;
    // Handlers of tabRefreshed still see menuActive false here, as it is set only afterwards.
    refreshMenuTab();
    menuActive = true;
}

void TarniGameMenu::deactivateMenu() {
    if (menuActive) {
        play(menuClose);
        menuCanvas->setActive(false);
        menuActive = false;
        previouslySelectedTab = currentMenuTab;
    }
    // Reached even when the menu was already closed, so the interaction manager is told on every
    // call.
    InteractionManagerScript::Instance->SalidaMenu();
}

void TarniGameMenu::SacaNotasAntes() {
    // Both are set so that it works either way: an open menu turns to the notes now, and a closed
    // one finds them in previouslySelectedTab when it opens.
    previouslySelectedTab = currentMenuTab = eMenuTab::NOTES;
    refreshMenuTab();
}

void TarniGameMenu::TabTo(int tab) {
    currentMenuTab = tab == 0 ? eMenuTab::NOTES : eMenuTab::SYSTEM;
    refreshMenuTab();
}

void TarniGameMenu::refreshMenuTab() {
    for (const Ref<Object>& panel :
         {notesPanel, noteContentsPanelParent, systemPanel, exitConfirmationPanel, pageControlPanel}) {
        panel->setActive(false);
    }
    play(menuTabSelect);
    tabRefreshed(currentMenuTab);
}

void TarniGameMenu::selectPreviousMenuTab() {
    // The enumerators' values serve as TabTo()'s argument, NOTES being 0.
    TabTo(int(currentMenuTab == eMenuTab::NOTES ? eMenuTab::SYSTEM : eMenuTab::NOTES));
}

void TarniGameMenu::selectNextMenuTab() {
    // There is no tab after this one, so the step is refused with a sound and, if enabled, a
    // shake.
    if (currentMenuTab == eMenuTab::SYSTEM) return menuTabError(*systemTab);
    TabTo(int(eMenuTab::SYSTEM));
}

void TarniGameMenu::menuTabError(MenuTab& tab) {
    play(menuError);
    jiggle(tab.object());
}

void TarniGameMenu::menuButtonError(TarnMenuButton& button) { jiggle(button.object()); }

void TarniGameMenu::jiggle(Object& element) {
    if (!shakeUIOnError) return;
    // An unfinished shake is ended first. Otherwise a second error on the same element would store
    // its displaced position as the one to return to.
    endJiggle();
    elementToJiggle = element;
    originalElementPosition = element.localPosition();
    jiggleTimer = jiggleDuration;
    jiggleOffset = jiggleDistance;
}

void TarniGameMenu::endJiggle() {
    if (elementToJiggle) elementToJiggle->setLocalPosition(originalElementPosition);
    elementToJiggle = {};
}

void TarniGameMenu::onFrame() {
    if (!menuActive || !elementToJiggle) return;
    // Unscaled time keeps the shake running while the game's time is stopped.
    jiggleTimer -= unscaledFrameTime();
    if (jiggleTimer <= 0) return endJiggle();
    // The offset shrinks faster and faster, and is added to the current position. With a duration
    // of 0.1, a distance of 2 and frames of 0.02, the first step is 2 * 0.8 = 1.6 and the second
    // 1.6 * 0.6 = 0.96, so the element is then 2.56 to the right. endJiggle() puts it back.
    jiggleOffset *= jiggleTimer / jiggleDuration;
    elementToJiggle->setLocalPosition(elementToJiggle->localPosition() + kRight * jiggleOffset);
}

void TarniGameMenu::refreshSystemMenu() {
    if (currentMenuTab != eMenuTab::SYSTEM) return;
    // The system panel must have at least one button, as front() requires.
    setFocus(systemButtons.front());
    prefs::save();
}

void TarniGameMenu::refreshOptionsValues() { prefs::save(); }

void TarniGameMenu::showExitConfirmation() {
    exitConfirmationPanel->setActive(true);
    // Focus moves to the last button of the dialog, and hideExitConfirmation() hands it to the
    // last one of the system panel.
    setFocus(exitConfirmationButtons.back());
}

void TarniGameMenu::hideExitConfirmation() {
    exitConfirmationPanel->setActive(false);
    setFocus(systemButtons.back());
}

void TarniGameMenu::exitGameButtonPressed() {
    deactivateMenu();
    setTimeScale(1);
    ExitGame();
}

void TarniGameMenu::ExitGame() { device::quit(); }

void TarniGameMenu::aMenu() {
    // The time scale is put back to 1 so that the main menu does not inherit the pause.
    setTimeScale(1);
    deactivateMenu();
    GameGestor::Instance->aMenu();
}

}  // namespace vant
