/*
 * Builds the on-screen controls as one screen of round buttons, a thumb stick and a zone for
 * dragging the view, and wires them to the player's components. A touch reaches the game in one of
 * two ways: a click calls a method directly, or a virtual control feeds an action by its path,
 * just as a key would. `addControls` runs the builder's steps, which fill the kit as they go, so
 * the order matters. The kit must already hold the menu, HUD, gun, movement and health, since the
 * steps write into them.
 */
#include "platform/audio.h"
#include "player/camera/CamController.h"
#include "player/camera/DraggingZone.h"
#include "player/core/Salud.h"
#include "player/gun/Disparando.h"
#include "player/hud/DefaultHUD.h"
#include "player/hud/UIHint.h"
#include "player/input/JoystickPositionBaheviour.h"
#include "player/input/MyVirtualButton.h"
#include "player/input/ScreenControl.h"
#include "player/input/TouchActions.h"
#include "player/menu/TarniGameMenu.h"
#include "player/movement/ControlPlayer.h"
#include "player/ui/safezone.h"
#include "scenes/kit/player/ControlsPresenter.h"
#include "scenes/kit/player/player_parts.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

// Lies between the HUD at -1 and the game menu at 300.
constexpr int kControlsOrder = 0;
constexpr float kLargeButton = 104;
constexpr float kSmallButton = 68;
// Less than 85, which is half the width of the stick's base, so the middle of the knob stays on
// the disc.
constexpr float kStickRange = 62;

/// Tells the look action about a dragging finger, which takes the view back from a gamepad and works on a desktop too.
class LookFeed : public VirtualControl, public DragTarget {
public:
    // Returned by reference, so the path has to live in a member.
    const std::string& controlPath() const override { return path_; }
    void onDrag(const PointerEvent& event) override { send(event.movement); }

private:
    // A finger that rests reports nothing, and that must not go on turning the view.
    void onLateFrame() override { send(Vec2(0)); }

    std::string path_ = "Look";
};

// Serves the open look zone and also the run button, so that a drag which starts on either turns
// the view.
void letTurnView(Object& area) {
    area.add<DraggingZone>();
    area.add<LookFeed>();
}

/// Builds the controls one by one, and hands each to the menu's opacity setting.
class ControlsBuilder {
public:
    // Sets up what the later steps share: the canvas, the touch actions, the presenter and the two
    // parents for the buttons.
    explicit ControlsBuilder(PlayerKit& kit) : kit_(kit) {
        Object& root = screen("Controls", kControlsOrder);
        kit.controlsCanvas = root.get<Canvas>();
        kit.touchActions = kit.health->misBotones = root.add<TouchActions>();
        kit.health->cvJuego = kit.controlsCanvas;
        presenter_ = root.add<ControlsPresenter>();

        // Added before the safe area, so that it lies beneath the buttons and gets the drags that
        // miss them.
        Object& lookZone = root.addChild("LookZone");
        letTurnView(lookZone);
        presenter_->touchOnly.emplace_back(lookZone);
        area_ = root.addChild("SafeArea").add<safezone>().object();
        corner_ = presenter_->buttonCorner = area_->addChild("Buttons");
        // The presenter shrinks this group as a whole. With the pivot in the corner, the buttons
        // then draw in towards the corner and keep their distance from the edges in proportion.
        rectOf(*corner_).pivot = anchor::bottomRight;
    }

    // The presenter hides only the touch area on other devices, not `kit_.joystick` itself,
    // because the legend of the first steps hangs under that too.
    void addStick() {
        kit_.joystick = area_->addChild("Joystick");
        Picture& area = wash(*kit_.joystick, "StickArea", colors::clear);
        // The left 40% of the width and the lower 70% of the height. The picture is clear, and is
        // there to catch the thumb.
        rectOf(area.object()).span({0, 0}, {0.4f, 0.7f});
        presenter_->touchOnly.emplace_back(area.object());

        Picture& base = at(wash(area.object(), "StickBase", colors::white), anchor::bottomLeft, {160, 160}, Vec2(170));
        // Makes {160, 160} the middle of the disc: at 170 wide it stays 160 - 85 = 75 clear of the
        // area's left and bottom edges.
        rectOf(base.object()).pivot = anchor::center;
        base.sprite = discSprite();
        Picture& knob = icon(base.object(), Icon::Ring, 84, colors::white);
        knob.object().name = "Stick";
        // Listed by hand, since these two pictures don't come from `addFace`.
        kit_.menu->imgSolo.insert(kit_.menu->imgSolo.end(), {base, knob});

        auto& stick = knob.object().add<ScreenStick>();
        stick._controlPath = "Move";
        stick._movementRange = kStickRange;
        auto& floating = area.object().add<JoystickPositionBaheviour>();
        floating.ScreenStick = stick;
        floating.ControlsParent = knob.object();
        floating._joystick = rectOf(base.object());
    }

    // Crouch, run and later the eye share `crouchButton` as their parent, so one switch hides all
    // three. They stand in a row, 108 apart.
    void addBodyButtons() {
        kit_.crouchButton = corner_->addChild("CrouchButton");
        Button& crouch = addButton(addFace(*kit_.crouchButton, "Crouch", Icon::Crouch, {-40, 42}), "Crouch");
        // Captures the movement component and not `this`, because the builder is gone once
        // `addControls` returns.
        crouch.clicked.add([movement = kit_.movement] { movement->ToggleCrouch(); });
        kit_.movement->sentarse = crouch;
        kit_.movement->imgBotonSentado = iconOf(crouch.object());
        kit_.movement->imgsentado = spriteOf(Icon::Stand);
        kit_.movement->imgdepie = spriteOf(Icon::Crouch);

        // The thumb that holds it down still has to steer.
        Object& run = addFace(*kit_.crouchButton, "Run", Icon::Run, {-148, 42});
        // Running lasts as long as the finger stays down, so this feeds the action instead of
        // waiting for a click.
        feedAction(run, "Run");
        letTurnView(run);
    }

    // Builds the eye even when `shown` is false and only hides it at the end, so that the movement
    // component has its parts either way. Needs `crouchButton` from the step before.
    void addEyeButton(bool shown) {
        Object& face = addFace(*kit_.crouchButton, "Eye", Icon::Eye, {-256, 42});
        // The action map has no action for the eye, so the badge below is made from the key and
        // the gamepad button themselves.
        Button& button = addButton(face);
        fadeWithControls(*shortcut(face, Key::V, PadButton::LeftShoulder).badge);
        button.clicked.add(kit_.movement, &ControlPlayer::UsaOjo);

        // The icon's own colour tells the eye's state, so the opacity setting must leave it alone.
        Picture& gauge = iconOf(face);
        // `addFace` has just put it on that list.
        std::erase(kit_.menu->imgSolo, Ref(gauge));
        // A second eye of the same size goes behind the first. Where the gauge is not filled, this
        // one shows through.
        Object& outline = icon(face, Icon::Eye, rectOf(gauge.object()).size.x, kLine).object();
        outline.setSiblingIndex(0);
        fadeWithControls(outline);
        gauge.fillStyle = FillStyle::FromBottom;
        // A fade group has an opacity of its own, so the eye can fade while its colour stays as it
        // is.
        fadeWithControls(gauge.object());
        kit_.movement->BtnHide = face;
        kit_.movement->ojoVisto = gauge;
        kit_.movement->tempOjo = addCaption(face, "Ready");
        face.setActive(shown);
    }

    void addHandButtons() {
        kit_.useButton = corner_->addChild("UseButton");
        kit_.throwButton = corner_->addChild("ThrowButton");
        DefaultHUD& hud = *kit_.hud;
        // Each hint gets an object of its own between the group and the face. On `useButton`
        // itself, the hint would also cover the store and barrel buttons.
        hud.interactHint =
            addHintButton(addFace(kit_.useButton->addChild("Hint"), "Use", Icon::Hand, {-40, 172}, kLargeButton),
                          "Interact", &TouchActions::DoGetAction);
        hud.dropitemHint = addHintButton(addFace(kit_.throwButton->addChild("Hint"), "Throw", Icon::Throw, {-172, 172}),
                                         "Drop", &TouchActions::DejarObjeto);
        // It can show before the HUD has ever given it a text.
        hud.dropitemHint->hintText->setKey("Hud/throw");
        // Hangs from the corner directly, so that hiding the use or throw group leaves it alone.
        hud.unDockHint = addHintButton(addFace(corner_->addChild("Hint"), "GetUp", Icon::Door, {-50, 312}), "Close",
                                       &TouchActions::Levantate);

        Object& store = addFace(*kit_.useButton, "Store", Icon::Bag, {-280, 172});
        feedAction(store, "PutInInventory");
        addCaption(store, "Hud/store");
        presenter_->storeButton = store;

        // Has the place, the size and the operation of the use button, and so stands in for it at
        // a barrel.
        Button& arm =
            addButton(addFace(*kit_.useButton, "ArmBarrel", Icon::Bomb, {-40, 172}, kLargeButton), "Interact");
        arm.clicked.add(kit_.touchActions, &TouchActions::DoGetAction);
        addCaption(arm.object(), "Hud/fit");
        hud.barrelActivatorButton = arm;
    }

    void addGunButtons() {
        Disparando& gun = *kit_.gun;
        // The fire button acts on the press, not on a completed click, and goes through
        // `fireFromView`, which lines the shot up before the gun fires.
        Object& fire = addGunFace("Fire", Icon::Crosshair, MouseButton::Left, PadButton::RightTrigger);
        auto& trigger = fire.add<MyVirtualButton>();
        trigger.takesFocus = false;
        trigger.OnPressEvent.add(gun, [&gun] { fireFromView(gun); });
        gun.btnDisparo = kit_.touchActions->btnDisparo = fire;
        gun.btnReload = kit_.touchActions->btnReload = addReloadButton("Reload");
        gun.btnReloadM1 = addReloadButton("MissionReload");
    }

    void addMenuButtons() {
        kit_.menuButton = area_->addChild("MenuButton");
        Object& menu =
            at(addFace(*kit_.menuButton, "Menu", Icon::Menu, {}, kSmallButton), anchor::topRight, {-24, -24});
        // The action's name only adds the badge; the click calls `DoOpenMenu` itself.
        addButton(menu, "Menu").clicked.add(kit_.touchActions, &TouchActions::DoOpenMenu);
        // The menu button covers 24 to 92 from the right edge and this one starts at 112, which
        // leaves 20 between them.
        Object& notes =
            at(addFace(*kit_.menuButton, "Notes", Icon::Note, {}, kSmallButton), anchor::topRight, {-112, -24});
        addButton(notes).clicked.add(kit_.touchActions, &TouchActions::DoOpenNotas);
        fadeWithControls(*shortcut(notes, Key::Tab, PadButton::Back).badge);
    }

    void finish() {
        kit_.controls = area_->addChild("LevelButtons");
        // `fadeWithControls` lets touches pass through, which suits a badge. This group is for
        // buttons, so it has to take them.
        fadeWithControls(*kit_.controls).blocksPointer = true;
        // The presenter gets a copy of the kit, so this must come after the steps that fill it, or
        // their buttons would be absent from the copy.
        presenter_->kit = kit_;
    }

private:
    // The face must have a child named "Icon" with a picture on it, as those from `roundFace` do.
    static Picture& iconOf(Object& face) { return *face.findChild("Icon")->get<Picture>(); }

    /// `offset` is from the bottom right corner.
    Object& addFace(Object& parent, std::string name, Icon symbol, Vec2 offset, float size = kRoundButtonSize) {
        Object& face = at(roundFace(parent, std::move(name), symbol, size), anchor::bottomRight, offset);
        // Lists both the disc and its icon, so that they fade together.
        kit_.menu->imgSolo.insert(kit_.menu->imgSolo.end(), {face.get<Picture>(), iconOf(face)});
        return face;
    }

    Label& addCaption(Object& face, const std::string& text) {
        Label& caption = at(hudText(face, text, kCaptionSize), anchor::bottom, {0, -30}, {124, 24});
        kit_.menu->textInterfaz.emplace_back(caption);
        return caption;
    }

    // For parts that are not on the menu's own lists, such as badges. It follows the opacity
    // control's `changed` event, so that control must exist by now.
    FadeGroup& fadeWithControls(Object& part) {
        auto& group = part.add<FadeGroup>();
        group.blocksPointer = false;
        kit_.menu->AlfaInterfaz->changed.add(group, [&group](float opacity) { group.alpha = opacity; });
        return group;
    }

    // `sameAsAction` adds the badge of that action's key and nothing more. What a click does is up
    // to the caller, who adds it to `clicked`.
    Button& addButton(Object& face, const std::string& sameAsAction = {}) {
        auto& button = face.add<Button>();
        button.takesFocus = false;
        kit_.menu->btnInterfaz.emplace_back(button);
        if (!sameAsAction.empty()) fadeWithControls(*actionHint(face, sameAsAction).badge);
        return button;
    }

    void feedAction(Object& face, const std::string& action) {
        face.add<ScreenButton>()._controlPath = action;
        fadeWithControls(*actionHint(face, action).badge);
    }

    // The hint goes on the face's parent, so that the presenter can switch the face without
    // switching off the hint it watches.
    UIHint& addHintButton(Object& face, const std::string& action, void (TouchActions::*operation)()) {
        addButton(face, action).clicked.add(kit_.touchActions, operation);
        auto& hint = face.parent()->add<UIHint>();
        hint.myIcons = iconOf(face);
        hint.hintText = addCaption(face, "");
        presenter_->hintButtons.push_back({hint, face});
        return hint;
    }

    // The fire button and both reload buttons share one spot and start hidden. `key` may be a
    // mouse button, as it is for firing.
    Object& addGunFace(std::string name, Icon symbol, InputButton key, PadButton padButton) {
        Object& face = addFace(*corner_, std::move(name), symbol, {-162, 302}, kLargeButton);
        fadeWithControls(*shortcut(face, key, padButton).badge);
        addCaption(face, symbol == Icon::Reload ? "Hud/reload" : "Hud/fire");
        face.setActive(false);
        return face;
    }

    Object& addReloadButton(std::string name) {
        Button& reload = addButton(addGunFace(std::move(name), Icon::Reload, Key::R, PadButton::RightShoulder));
        reload.clicked.add(kit_.gun, &Disparando::Reload);
        reload.clicked.add([] { audio::play("GunCharge"); });
        return reload.object();
    }

    PlayerKit& kit_;
    Ref<Object> area_;
    Ref<Object> corner_;
    Ref<ControlsPresenter> presenter_;
};

}  // namespace

// The eye needs the crouch button's group, and the legend of the first steps needs the stick's
// parent, so both come after the steps that make those.
void addControls(PlayerKit& kit, const PlayerOptions& options) {
    ControlsBuilder builder(kit);
    builder.addStick();
    builder.addBodyButtons();
    builder.addEyeButton(options.hasEye);
    builder.addHandButtons();
    builder.addGunButtons();
    builder.addMenuButtons();
    builder.finish();
    addFirstSteps(kit);
}

}  // namespace vant
