/*
 * Drives the player's menu with simulated keys, pad buttons, taps and clicks, and checks what the
 * player would notice: time stopping, text, panels, sounds and settings. The tests share one
 * fixture, which reaches the menu through the kit that PlayerTest has built. Notes go into the
 * inventory, either directly or through props in the level, and are then read back from the menu's
 * slots and page text. Settings are followed one step further, through a rebuild of the level, to
 * show that they were stored.
 */
#include "common/preference_keys.h"
#include "platform/preferences.h"
#include "platform/renderer.h"
#include "player/camera/FastMobileBloom.h"
#include "player/input/InputManager.h"
#include "player/inventory/TarnAttachedNote.h"
#include "player/menu/MenuTab.h"
#include "player/menu/NoteEntrySlot.h"
#include "player/menu/TarnMenuButton.h"
#include "player/menu/TarniGameMenu.h"
#include "player_test.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

class GameMenu : public PlayerTest {
protected:
    // Goes through the kit at each call, so it also finds the new menu after restartLevel has
    // replaced the kit.
    TarniGameMenu& menu() { return *kit.menu; }
    // The result is dereferenced unchecked, so the name must exist under the menu's object.
    Object& part(std::string_view name) { return *menu().object().findDescendant(name); }
    void giveNotes(int count) {
        // Numbering starts at 1 while the inventory counts from 0, so "Title 9." is at index 8 if
        // the inventory was empty before.
        for (int i = 1; i <= count; ++i)
            inventory().addNoteEntry(NoteEntry{fmt::format("Title {}.", i), fmt::format("Body {}.", i)});
    }
};

TEST_F(GameMenu, PausesUntilItIsClosedInAnyWay) {
    // The parts are looked up when a way is run, which is while the menu is open.
    const std::function<void()> ways[] = {[] { hands::press(Key::Escape); }, [] { hands::press(PadButton::Start); },
                                          [] { hands::press(PadButton::East); }, [&] { hands::tap(part("Close")); },
                                          [&] { hands::click(part("Pause/resume")); }};
    for (const auto& close : ways) {
        SCOPED_TRACE(&close - ways);
        // The same key also closes the menu, so a way that failed to close it would upset the next
        // round as well.
        hands::press(Key::Escape);
        EXPECT_EQ(timeScale(), 0);
        EXPECT_TRUE(hands::findShownText("Look sensitivity"));
        close();
        stepFrames(2);
        EXPECT_EQ(timeScale(), 1);
        EXPECT_FALSE(menu().menuActive);
        // Fails if the press that closed the menu was also taken as a crouch.
        EXPECT_FALSE(kit.movement->isCrouching);
    }
}

TEST_F(GameMenu, ReadingANoteOpensItOnItsPageAndCollectsItOnce) {
    // With six notes to a page, the seven given here fill page 1 and start page 2, where the memo
    // lands as the eighth.
    giveNotes(7);
    auto& note = addNote("Test/memo", kAhead);
    for (int reading = 0; reading < 2; ++reading) {
        use(note);
        EXPECT_TRUE(hands::findShownText("Test/memo/body"));
        EXPECT_TRUE(hands::findShownText("Page 2/2"));
        hands::press(Key::Escape);
    }
    // Seven given and one read: the second reading must not add the memo again.
    EXPECT_EQ(inventory().notes.size(), 8u);
}

TEST_F(GameMenu, NotesAreAlsoFoundByLookingOrWithTime) {
    wire([&] {
        auto& sign = addCaption(kAhead, Vec3(0.3f), "Sign").object().add<TarnAttachedNote>();
        sign.noteTitle = "Sign";
        // An endless wait leaves looking as the only way to get this note, while the other has
        // nothing to look at and comes by time alone.
        sign.seconds = kInfinity;
        createObject("Thought").add<TarnAttachedNote>().seconds = 1;
    });
    aimAt(kAhead);
    EXPECT_TRUE(hands::findShownText("New note 'Sign' added"));
    stepSeconds(1);
    EXPECT_EQ(inventory().notes.size(), 2u);
    // The shorter text matches the notice of either note, so the wait of about 4.35 s ends only
    // when neither is on show.
    EXPECT_NEAR(secondsUntil([] { return !hands::findShownText("New note"); }), 1.5f + 2.85f, 0.2f);
}

TEST_F(GameMenu, NotePagesTurnStopAtTheEndsAndAreRemembered) {
    // Thirteen notes at six to a page make pages of 6, 6 and 1.
    giveNotes(13);
    hands::press(PadButton::Back);
    EXPECT_FALSE(menu().previousPageButton->get<TarnMenuButton>()->interactable);
    // The first two presses reach page 3, and the third has nowhere left to go.
    for (int turn = 0; turn < 3; ++turn) hands::press(PadButton::RightTrigger);
    EXPECT_EQ(menu().pageText->text, "Page 3/3");
    // The last page shows only the note that it holds.
    EXPECT_TRUE(menu().noteSlots[0]->object().isActive());
    EXPECT_FALSE(menu().noteSlots[1]->object().isActive());
    // A click on the hidden slot must not bring up the text of a note that does not exist.
    hands::click(menu().noteSlots[1]->object());
    EXPECT_EQ(menu().noteContentsPanel->noteBody->text, "");

    hands::press(PadButton::LeftTrigger);
    // Slot 2 of page 2 is index 6 + 2 = 8, which is the ninth note.
    ASSERT_TRUE(hands::steerFocusTo(menu().noteSlots[2]->object()));
    hands::press(PadButton::South);
    EXPECT_TRUE(hands::findShownText("Body 9."));
    // The first press closes the menu and the second opens it again, on the same note.
    hands::press(PadButton::Start);
    hands::press(PadButton::Start);
    EXPECT_TRUE(hands::findShownText("Body 9."));
}

TEST_F(GameMenu, WithoutSlotsThereIsOneEmptyPage) {
    giveNotes(2);
    // With no slots and a page size of 0, the page count must still come out as 1, and turning the
    // page must not go past it.
    menu().noteSlots.clear();
    menu().itemsPerPage.fill(0);
    hands::press(Key::Tab);
    menu().moveToNextPage();
    EXPECT_EQ(menu().pageText->text, "Page 1/1");
}

TEST_F(GameMenu, TabsWrapBackwardsOnlyAndTakeSubmitAsAClick) {
    hands::press(Key::Escape);
    const Vec3 rest = part("SystemTab").localPosition();
    // The menu opened on the System tab, which is the last one, so going forward is refused with a
    // sound and a short nudge to the right.
    hands::press(Key::E);
    EXPECT_EQ(audio::timesPlayed("MenuError"), 1);
    EXPECT_GT(part("SystemTab").localPosition().x, rest.x);
    stepSeconds(0.2f);
    EXPECT_EQ(part("SystemTab").localPosition(), rest);

    // The first press goes back to Notes and the second wraps round from there to System.
    hands::press(Key::Q);
    hands::press(Key::Q);
    EXPECT_TRUE(menu().systemPanel->isActive());
    ASSERT_TRUE(hands::steerFocusTo(part("NotesTab")));
    hands::press(Key::Enter);
    EXPECT_TRUE(menu().notesPanel->isActive());
    EXPECT_FALSE(menu().systemPanel->isActive());
}

TEST_F(GameMenu, QuittingAsksFirst) {
    hands::press(PadButton::Start);
    ASSERT_TRUE(hands::steerFocusTo(part("Pause/quit")));
    hands::press(PadButton::South);
    // This button closes the menu from its main page, but here it only takes back the question, so
    // the next press can ask it again.
    hands::press(PadButton::East);
    EXPECT_TRUE(menu().menuActive);
    hands::press(PadButton::South);
    EXPECT_FALSE(world().isQuitRequested());
    hands::tap(part("Pause/quitYes"));
    EXPECT_TRUE(world().isQuitRequested());
}

TEST_F(GameMenu, SettingsTakeEffectAndSurviveARestart) {
    // Gives the beams switch something to turn off. It belongs to this menu only, so it is checked
    // before the level is rebuilt.
    menu().volumetric = {createObject("Beam")};
    hands::press(Key::Escape);
    for (const char* toggle : {"Pause/beams", "Pause/bloom", "Pause/gamepad", "Pause/smoothing"})
        hands::click(part(toggle));
    EXPECT_FALSE(menu().volumetric[0]->isActive());
    EXPECT_FALSE(menu().myBloom->enabled);
    menu().LookSensitivity->setValue(6);
    menu().gamePad->setValue(1);
    menu().Volume->setValue(0);
    menu().AlfaInterfaz->setValue(0.4f);
    menu().qualityDropdown->setValue(2);
    hands::press(Key::Escape);

    // The first round checks the settings as they were just made, the second what a rebuilt level
    // has read back from the preferences.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        stepSeconds(1);
        EXPECT_EQ(kit.camera->mouseSensitivity, 6);
        EXPECT_EQ(kit.camera->gamepadSensitivity, 1);
        EXPECT_EQ(audio::listenerVolume(), 0);
        EXPECT_EQ(control("Crouch").get<Picture>()->color.a, 0.4f);
        EXPECT_EQ(qualityLevel(), 2);
        EXPECT_TRUE(InputManager::Instance->useGamepad);
        // By the same sum as in the mouse test for movement, 250 * 1.2 * 6 / 60 gives 30 degrees.
        // Right after the move the view must still be on its way there.
        hands::moveMouseBy({250, 0});
        EXPECT_LT(yaw(), 20) << "the view is smoothed";
        stepSeconds(1);
        EXPECT_NEAR(yaw(), 30, 0.1f);
        restartLevel();
    }
}

TEST_F(GameMenu, AnUnusableSensitivityIsReplaced) {
    // Stored before the restart, because the value is checked when the level starts. Both the
    // preference and the camera must end up with the replacement.
    prefs::setFloat(prefKeys::looksensitivity, 0.05f);
    restartLevel();
    EXPECT_EQ(prefs::getFloat(prefKeys::looksensitivity), 20);
    EXPECT_EQ(kit.camera->mouseSensitivity, 20);
}

TEST_F(GameMenu, AToggleButtonAlternatesAndADisabledOneIgnoresEverything) {
    Ref<MenuToggle> toggle;
    wire([&] {
        Object& face = style::buttonFace(style::page(style::screen("Test", 500), "Page"), "Toggle", "");
        face.addChild("ToggleIcon").add<Picture>();
        toggle = face.add<MenuToggle>();
    });
    std::string events;
    toggle->ToggleOnEvent.add([&] { events += "on "; });
    toggle->ToggleOffEvent.add([&] { events += "off "; });
    hands::tap(toggle->object());
    hands::tap(toggle->object());
    // The third tap would have added a second "on " if the button still listened.
    toggle->disableButton();
    hands::tap(toggle->object());
    EXPECT_EQ(events, "on off ");
    EXPECT_EQ(toggle->myImage->color, toggle->disabledColor);
}

}  // namespace

}  // namespace vant
