/*
 * Builds small screens in code and checks how the player's widgets react to frames, keys and mouse
 * moves. Each test makes its own object tree, through the fixture's helpers or by hand. Children
 * carry fixed names such as "ItemCount", and the widgets' own references to them are never
 * assigned here. Where wire is used, the whole tree is put together inside it and is tried out
 * only after it has returned.
 */
#include "platform/ui.h"
#include "player/input/InputTester.h"
#include "player/input/MouseComponent.h"
#include "player/inventory/InventoryItemData.h"
#include "player/menu/InventoryItemSlot.h"
#include "player/menu/TarnMainMenu.h"
#include "player/menu/TarnMenuButton.h"
#include "player/menu/TarnSimpleMenu.h"
#include "scenes/kit/style/style.h"
#include "support/player_input.h"
#include "support/world_test.h"

namespace vant {
namespace {

/// Widgets on a screen of their own, with no level behind it.
class Widgets : public WorldTest {
protected:
    // The name goes to the screen, while the object returned is the column in it, so whatever a
    // test adds lies below the named object.
    static Object& addPage(Object& owner, std::string name) {
        return style::column(style::page(style::screen(std::move(name), 1, owner), "Page"));
    }
    static TarnMenuButton& addButton(Object& parent, std::string name) {
        return style::buttonFace(parent, std::move(name), "Text").add<TarnTextButton>();
    }
    static Label& addLabel(Object& parent, std::string name) {
        // The text starts empty, so a text found on the screen later was put there by the widget
        // under test.
        Label& label = style::text(parent, "");
        label.object().name = std::move(name);
        return label;
    }
};

TEST_F(Widgets, TheSimpleMenuShowsItsCanvasOnlyWhileActive) {
    Object& owner = createObject("Menu");
    Object& canvas = owner.addChild("MenuCanvas");
    // The canvas is added first, because the menu must have hidden it by the time add returns: no
    // frame is stepped before the check.
    owner.add<TarnSimpleMenu>();
    EXPECT_FALSE(canvas.isActive());
    TarnMenu::Instance()->activateMenu();
    EXPECT_TRUE(canvas.isActive() && TarnMenu::Instance()->menuActive);
    TarnMenu::Instance()->deactivateMenu();
    EXPECT_FALSE(canvas.isActive() || TarnMenu::Instance()->menuActive);
}

TEST_F(Widgets, TheStartMenuHidesItsQuestionLightsOneButtonAtATimeAndQuitsOnEscape) {
    Ref<TarnMainMenu> menu;
    wire([&] {
        menu = createObject("Menu").add<TarnMainMenu>();
        Object& page = addPage(menu->object(), "MenuCanvas");
        addLabel(page, "ErrorText");
        for (const char* name : {"NewGameButton", "ContinueGameButton", "QuitGameButton"}) {
            // All three start switched off, so the false read from continueGameButton below shows
            // that the menu has not switched it on in two frames.
            addButton(page, name).interactable = false;
        }
        Object& question = style::row(page);
        question.name = "NewGameConfirmationPanel";
        for (const char* name : {"Yes", "No"}) addButton(question, name);
    });
    stepFrames(2);
    EXPECT_FALSE(menu->newGameConfirmationPanel->isActive() || menu->continueGameButton->interactable);
    EXPECT_EQ(menu->newGameConfirmationButtons.size(), 2u);

    // Focus goes to one button and the mouse to another. The highlight must follow the mouse and
    // leave the first, not light both.
    setFocus(menu->newGameButton);
    hands::moveMouseTo(hands::screenPointOf(menu->quitGameButton->object()));
    EXPECT_FALSE(menu->newGameButton->highlighted);
    EXPECT_EQ(menu->quitGameButton.as<TarnTextButton>()->myText->color, menu->quitGameButton->highlightColor);

    EXPECT_FALSE(world().isQuitRequested());
    hands::press(Key::Escape);
    EXPECT_TRUE(world().isQuitRequested());
}

TEST_F(Widgets, AButtonWithoutItsPictureSaysSoAndStillClicks) {
    auto& button = addPage(createObject("Menu"), "Screen").addChild("Bare").add<TarnMenuButton>();
    expectError("KELTarnMenuButton:: Missing Image child component");
    int clicks = 0;
    button.OnClickEvent.add([&clicks] { ++clicks; });
    button.executeClick();
    EXPECT_EQ(clicks, 0) << "not lit yet";
    // A click counts only on a highlighted button. The total is 1 and not 2, so the click made
    // before the highlight was dropped rather than kept for later.
    button.ForceHighlight();
    button.executeClick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AnItemShowsItsCountOnlyIfItStacksAndLeavesNothingWhenCleared) {
    Ref<InventoryItemSlot> slot;
    Ref<InventoryItemInfoPanel> details;
    wire([&] {
        Object& page = addPage(createObject("Inventory"), "Screen");
        slot = style::buttonFace(page, "Slot", "").add<InventoryItemSlot>();
        details = style::card(page, "Details").add<InventoryItemInfoPanel>();
        for (Object* owner : {&slot->object(), &details->object()}) style::wash(*owner, "ItemImage", colors::white);
        for (const char* name : {"ItemName", "ItemCount"}) addLabel(slot->object(), name);
        for (const char* name : {"ItemTitle", "ItemDescription"}) addLabel(details->object(), name);
    });
    const InventoryItemData coins{._itemName = "Coin", ._itemDescription = "Gold", ._stackable = true, ._quantity = 3};
    slot->setItemData(4, coins);
    details->setItemDetails(coins);
    EXPECT_TRUE(hands::findShownText("x3") && hands::findShownText("Coin") && hands::findShownText("Gold"));

    // Same index, another item: both widgets were given the coin, so its texts vanish only if the
    // slot is overwritten and the panel cleared.
    slot->setItemData(4, {._itemName = "Key"});
    details->clearItemDetails();
    EXPECT_TRUE(hands::findShownText("Key"));
    EXPECT_FALSE(hands::findShownText("x3") || hands::findShownText("Coin") || hands::findShownText("Gold"));

    slot->disableSlot();
    hands::moveMouseTo(hands::screenPointOf(slot->object()));
    EXPECT_EQ(slot->itemName->color, slot->disabledColor);
    slot->clearItemData();
    EXPECT_FALSE(hands::findShownText("Key"));
    // -1 stands for a slot without an item, in place of the 4 given above.
    EXPECT_EQ(slot->currentInventoryDataIndex, -1);
}

TEST_F(Widgets, TheActionsOfferTheFirstThatTheItemAllows) {
    Ref<InventoryActionsPanel> actions;
    wire([&] {
        actions = addPage(createObject("Inventory"), "Screen").add<InventoryActionsPanel>();
        for (const char* name : {"HoldButton", "DropButton", "ConsumeButton", "CancelButton"}) {
            addButton(actions->object(), name);
        }
    });
    // Sets the three permissions and returns the name of the chosen button. Hold goes before drop
    // and drop before consume: with (false, true, true) "DropButton" wins, and "CancelButton" is
    // left when all three are false.
    const auto firstWith = [&](bool hold, bool drop, bool consume) {
        actions->setButtonStates(hold, drop, consume);
        return actions->getFirstPermittedActionButton()->object().name;
    };
    EXPECT_EQ(firstWith(false, false, false), "CancelButton");
    EXPECT_EQ(firstWith(false, false, true), "ConsumeButton");
    EXPECT_EQ(firstWith(false, true, true), "DropButton");
    EXPECT_EQ(firstWith(true, true, true), "HoldButton");
}

TEST_F(Widgets, TheInputTesterPausesOnSpaceAndTrimsItsLogOnlyWhileRunning) {
    Object& overlay = style::screen("Tester", 1);
    for (const char* name : {"InputResults", "DataLog", "PauseIndicator"}) addLabel(overlay, name);
    auto& tester = overlay.add<InputTester>();
    stepFrames();
    hands::press(Key::Space);
    // 512 + 513 = 1025 characters. The paused tester keeps them all over a frame; once it runs
    // again the 512 at the front must go, and the two letters show which end was cut.
    tester.dataLog = std::string(512, 'a') + std::string(513, 'b');
    stepFrames();
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(tester.pauseIndicator->isActive());
    EXPECT_EQ(tester.dataLog.size(), 1025u);

    hands::press(Key::Space);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(tester.dataLog, std::string(513, 'b'));
}

TEST_F(Widgets, ThePlainMouseLookTurnsTheBodyAndTiltsNoFurtherThanStraightUp) {
    Object& body = createObject("Body");
    Object& head = body.addChild("Head");
    // The component sits on the head and is given the body, so sideways movement turns the parent
    // and vertical movement tilts the child.
    head.add<MouseComponent>().playerBody = body;
    stepFrames(3);
    hands::moveMouseBy({10, 0});
    EXPECT_GT(body.forward().x, 0.01f);
    EXPECT_THAT(head.forward(), IsNear(body.forward(), 0.001f));
    // 5000 is far more than the tilt can take. Looking exactly along kUp shows that it stops there
    // instead of going over backwards, and the body's own up shows that only the head tilts.
    hands::moveMouseBy({0, 5000});
    EXPECT_THAT(head.forward(), IsNear(kUp, 0.001f));
    EXPECT_THAT(body.up(), IsNear(kUp, 0.001f));
}

}  // namespace

}  // namespace vant
