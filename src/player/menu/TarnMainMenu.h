#pragma once

#include "platform/scene.h"

namespace vant {

class Label;
class TarnMenuButton;

/// A plain start menu: new game with a confirmation, continue and quit.
class TarnMainMenu : public Component {
public:
    Ref<Object> menuCanvas;
    Ref<Label> errorText;
    Ref<TarnMenuButton> newGameButton;
    Ref<TarnMenuButton> continueGameButton;
    Ref<TarnMenuButton> quitGameButton;
    Ref<Object> newGameConfirmationPanel;
    Refs<TarnMenuButton> newGameConfirmationButtons;

    void refreshButtonStates();
    void hideNewGameConfirmationDialog();
    void exitGame();

private:
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace vant
