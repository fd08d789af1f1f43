/*
 * Finds the start menu's widgets below its canvas on the first frame, closes the confirmation
 * dialog and from then on quits when Escape is pressed. The other methods use the references found
 * there, so they must not run earlier.
 */
#include "player/menu/TarnMainMenu.h"

#include "platform/device.h"
#include "platform/input.h"
#include "platform/ui/label.h"
#include "player/menu/TarnMenuButton.h"

namespace vant {

void TarnMainMenu::onFirstFrame() {
    menuCanvas = object().findChild("MenuCanvas");
    errorText = menuCanvas->findDescendant("ErrorText")->get<Label>();
    newGameButton = menuCanvas->findDescendant("NewGameButton")->get<TarnMenuButton>();
    continueGameButton = menuCanvas->findDescendant("ContinueGameButton")->get<TarnMenuButton>();
    quitGameButton = menuCanvas->findDescendant("QuitGameButton")->get<TarnMenuButton>();
    newGameConfirmationPanel = menuCanvas->findDescendant("NewGameConfirmationPanel");
    // The panel may be inactive, and so may its buttons, hence the wider search.
    newGameConfirmationButtons = newGameConfirmationPanel->getAllInChildren<TarnMenuButton>(Search::IncludingInactive);
    // Comes last because it needs both the panel and the buttons found above.
    hideNewGameConfirmationDialog();
}

void TarnMainMenu::onFrame() {
    if (input::wasPressed(Key::Escape)) exitGame();
}

// Leaves the continue button's state alone.
void TarnMainMenu::refreshButtonStates() {
    newGameButton->enableButton();
    quitGameButton->enableButton();
}

void TarnMainMenu::hideNewGameConfirmationDialog() {
    newGameConfirmationPanel->setActive(false);
    refreshButtonStates();
}

void TarnMainMenu::exitGame() { device::quit(); }

}  // namespace vant
