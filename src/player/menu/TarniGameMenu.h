#pragma once

#include <array>

#include "platform/audio.h"
#include "player/inventory/NoteEntry.h"
#include "player/menu/TarnMenu.h"

namespace vant {

class Button;
class Canvas;
class Dropdown;
class FastMobileBloom;
class Label;
class MenuTab;
class NoteContentsPanel;
class NoteEntrySlot;
class Picture;
class Slider;
class TarnMenuButton;
class Toggle;

enum class eMenuTab { NOTES, SYSTEM };

/// The menu that pauses a level: the notes that the player has found, and his settings.
class TarniGameMenu : public TarnMenu {
public:
    static constexpr size_t kTabCount = 2;

    eMenuTab currentMenuTab = eMenuTab::SYSTEM;
    eMenuTab previouslySelectedTab = eMenuTab::SYSTEM;
    /// The panels have been hidden, and the scene is to show those of this tab.
    Event<eMenuTab> tabRefreshed;

    Ref<Canvas> myCanvas;
    Ref<Object> menuCanvas;
    Ref<Object> notesPanel;
    Ref<Object> noteContentsPanelParent;
    Ref<Object> systemPanel;
    Ref<Object> exitConfirmationPanel;
    Ref<Object> pageControlPanel;
    Ref<MenuTab> systemTab;
    Refs<TarnMenuButton> systemButtons;
    Refs<TarnMenuButton> exitConfirmationButtons;

    Refs<NoteEntrySlot> noteSlots;
    Ref<NoteContentsPanel> noteContentsPanel;
    std::vector<NoteData> noteData;
    std::array<int, kTabCount> itemsPerPage{};
    std::array<int, kTabCount> previouslySelectedPage{};
    int previouslySelectedNoteSlotIndex = -1;  ///< An index into noteData.
    Ref<Object> previousPageButton;
    Ref<Object> nextPageButton;
    Ref<Object> previousPageHint;
    Ref<Object> nextPageHint;
    Ref<Label> pageText;

    AudioClip menuOpen;
    AudioClip menuClose;
    AudioClip menuTabSelect;
    AudioClip menuError;
    AudioClip menuPageTurn;
    Ref<AudioSource> menuAudio;

    bool shakeUIOnError = false;
    float jiggleDuration = 0.1f;
    float jiggleDistance = 2;
    Ref<Object> elementToJiggle;
    Vec3 originalElementPosition;
    float jiggleTimer = 0;
    float jiggleOffset = 0;

    Ref<Slider> LookSensitivity;
    Ref<Slider> gamePad;  ///< The gamepad's sensitivity.
    Ref<Slider> Volume;
    Ref<Slider> AlfaInterfaz;  ///< The opacity of the on-screen controls.
    Ref<Toggle> togglG;        ///< Use the gamepad.
    Ref<Toggle> musicTgl;
    Ref<Toggle> voluTgl;  ///< Volumetric lights.
    Ref<Toggle> bloomTgl;
    Ref<Dropdown> qualityDropdown;
    Ref<Object> gamePadobj;  ///< Shown while the gamepad is in use.
    Refs<Button> btnInterfaz;
    Refs<Label> textInterfaz;
    Refs<Picture> imgSolo;
    Refs<Object> volumetric;
    Ref<FastMobileBloom> myBloom;

    void activateMenu() override;
    void deactivateMenu() override;
    void SacaNotasAntes() override;

    // Tabs.

    /// 0 is the notes and anything else the system tab.
    void TabTo(int tab);
    void restoreTabSelection(int tab) { TabTo(tab); }
    void refreshMenuTab();
    void selectPreviousMenuTab();
    void selectNextMenuTab();
    void menuTabError(MenuTab& tab);
    void menuButtonError(TarnMenuButton& button);

    // Notes.

    void refreshNoteSlotsView();
    void selectNotePage(int pageNumber);
    int getMaxPagesForTab() const;
    void refreshPageHintsUI(int pageNumber);
    /// By the note's place on the current page.
    void displayNote(int noteIndex);
    void saveSelectedNoteSlot();
    void restoreSelectedNoteSlot();
    void moveToPreviousPage();
    void moveToNextPage();
    void refreshPage();

    // The system tab.

    void refreshSystemMenu();
    void refreshOptionsValues();
    void showExitConfirmation();
    void hideExitConfirmation();
    void exitGameButtonPressed();
    void ExitGame();
    /// Back to the main menu.
    void aMenu();

    // Settings.

    void OnChangedLookSensitivity();
    void changeMouseSensitivity(float amount);
    void OnChangeGamePadSensitivty();
    void OnGamepadEnable();
    void toggleUseGamepad(bool toggleValue);
    void toggleLookSmoothing(bool toggleValue);
    void OnChangedVolume();
    void OnChangedInterfaz();
    void OnChangeMusic();
    void OnChangeVolumetric();
    void OnChangeBloom();
    void ChooseQuality();

private:
    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;

    void showStoredSettings();
    void play(const AudioClip& sound);
    void jiggle(Object& element);
    void endJiggle();
    void turnPage(int step);
    int firstNoteOfPage() const;
};

}  // namespace vant
