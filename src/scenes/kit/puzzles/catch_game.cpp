/*
 * Builds the arcade cabinet, the screens of its catch game and those of the vacuum ride, and ties
 * them to one GestorMiniGame on the cabinet. addCatchGame sets the difficulty and the player's
 * references, then has the helpers fill in the game's remaining ones. A use of the cabinet calls
 * Activando; the arrows steer the Dragger through their ClickDetectors, and the quit button calls
 * FinMiniGame.
 */
#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/input/devices.h"
#include "platform/materials.h"
#include "platform/renderer/material.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picture.h"
#include "player/core/Salud.h"
#include "puzzles/vacuum/ClickDetector.h"
#include "puzzles/vacuum/Dragger.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/player/view.h"
#include "scenes/kit/puzzles/catch_field.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/puzzles/vacuum.h"
#include "scenes/kit/stage/hints.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

constexpr uint32_t kTeal = 0x40e0d0;
constexpr float kArrowSize = 150;

// Takes the game because the "ride over" lettering is part of the cabinet but is switched by the
// game through panelFinal.
void buildCabinet(Object& cabinet, GestorMiniGame& game) {
    Shapes model;
    // The side wall is an outline of depth against height, turned to stand at x 0.39 and mirrored
    // to the other side.
    model.paint(0x1c4c50).mirrored([&] {
        model.extrude(
            {{0.39f, 0, 0}, {0, -90, 0}},
            {{-0.35f, 0}, {0.3f, 0}, {0.42f, 1}, {0.14f, 1.15f}, {0.1f, 1.7f}, {0.28f, 1.98f}, {-0.35f, 1.98f}}, 0.04f);
    });
    model.paint(paints::charcoal)
        .box({0, 0.5f, -0.03f}, {0.74f, 1, 0.62f})
        .box({0, 1.48f, -0.16f}, {0.74f, 0.98f, 0.36f});
    model.paint(paints::casing).box({{0, 1.03f, 0.2f}, {14, 0, 0}}, {0.74f, 0.06f, 0.4f}, 0.01f);
    model.limb({0.18f, 1.06f, 0.24f}, {0.18f, 1.16f, 0.26f}, 0.01f, 0.01f);
    model.glow(paints::red).sphere({0.18f, 1.18f, 0.26f}, 0.032f);
    model.glow(paints::amber).sphere({-0.1f, 1.06f, 0.24f}, 0.028f).sphere({-0.22f, 1.06f, 0.24f}, 0.028f);
    model.box({0, 0.55f, 0.28f}, {0.05f, 0.08f, 0.01f});
    model.glow(0x0c282e).box({0, 1.84f, 0.1f}, {0.74f, 0.24f, 0.2f});
    showModel(cabinet, model);
    addBulk(cabinet, {0.82f, 2, 0.8f});
    // The layers need small gaps so that they do not flicker into each other: the casing ends at z
    // 0.02, the screen is at 0.024 and its lettering at 0.03.
    addPane(cabinet, "Screen", {0, 1.42f, 0.024f}, {0.64f, 0.5f},
            makeUnlitMaterial(Color::hex(0x186870), namedMaterial("hive")->texture()));
    addLettering(cabinet, "Catch/title", {0, 1.84f, 0.205f}, 0.1f, paints::amber, {0.68f, 0.2f});
    addLettering(cabinet, "Catch/attract", {0, 1.48f, 0.03f}, 0.065f, paints::paper, {0.58f, 0.28f});
    game.panelFinal =
        addLettering(cabinet, "Catch/rideOver", {0, 1.25f, 0.03f}, 0.05f, paints::amber, {0.58f, 0.1f}).object();
    game.panelFinal->setActive(false);
}

// One round button for touch, arrow key and pad alike. The flag mirrors corner, icon and shortcut,
// and tells the detector which way to push the catcher, so these have to change together.
void addArrow(Object& area, Dragger& catcher, bool left) {
    Object& arrow = roundFace(area, left ? "CatchLeft" : "CatchRight", left ? Icon::Left : Icon::Right, kArrowSize);
    at(arrow, left ? anchor::bottomLeft : anchor::bottomRight, {left ? 48 : -48, 56});
    shortcut(arrow, left ? Key::Left : Key::Right, left ? PadButton::Left : PadButton::Right);
    auto& detector = arrow.add<ClickDetector>();
    detector.mDragger = catcher;
    detector.left = left;
}

/// No panel, because that would keep the keys and the stick from the catcher.
void addCatchScreen(GestorMiniGame& game, Dragger& catcher) {
    Object& root = screen("CatchScreen", PuzzleScreen::kOrder);
    game.cvMiniGame = root.get<Canvas>();
    // Only the canvas is disabled, not its object; cvMiniGame is the handle for showing it.
    game.cvMiniGame->enabled = false;
    Object& area = safeArea(root);
    at(heading(area, "Catch/title"), anchor::topLeft, {24, -28}, {260, 44}).color = kAccent;
    game.txtDone = at(title(area, ""), anchor::topLeft, {24, -84}, {260, 70});
    at(text(area, "Catch/how", anchor::top), anchor::topLeft, {24, -168}, {260, 200});
    addArrow(area, catcher, true);
    addArrow(area, catcher, false);

    Button& quit = at(button(area, "Catch/quit", Icon::Close), anchor::topRight, {-24, -24}, {220, kRowHeight});
    quit.object().name = "CatchQuit";
    // Without focus the button cannot become the selected one while the same keys and pad move the
    // catcher; it has Escape and East as shortcuts instead.
    quit.takesFocus = false;
    shortcut(quit.object(), Key::Escape, PadButton::East);
    quit.clicked.add(game, &GestorMiniGame::FinMiniGame);
}

void addRideScreens(GestorMiniGame& game) {
    Object& view = screen("VacuumView", screenOrder::ItemIcons);
    Picture& tint = wash(view, "Tint", Color::hex(0x04302c, 0.9f));
    tint.sprite = vignetteSprite();
    tint.keepsAspect = false;
    Picture& frame = wash(view, "Frame", colors::clear);
    frame.borderWidth = 2;
    frame.borderColor = Color::hex(kTeal, 0.5f);
    frame.cornerRadius = 36;
    rectOf(frame.object()).fill(Margins::all(10));
    at(hudText(view, "Catch/remote", kCaptionSize), anchor::bottom, {0, 20}, {520, 28}).color = Color::hex(kTeal);
    // The motor sits on the view, which starts inactive. Activating the view through cnImgRobot
    // therefore starts the loop as well, and hiding it silences the motor. A spatial blend of 0
    // makes it equally loud wherever the camera is.
    auto& motor = view.add<AudioSource>();
    motor.clip = "VacuumMotor";
    motor.loop = motor.playOnWake = true;
    motor.spatialBlend = 0;
    motor.volume = 0.35f;
    game.cnImgRobot = view;
    view.setActive(false);

    // They show between two tries, while the cinema background covers the level.
    Object& lives = screen("VacuumLives", screenOrder::Cinema + 1);
    // Each exchange yields the old x and moves on by 96, so the hearts stand at -96, 0 and 96 with
    // gaps of 16 between their 80 units. They are hidden by their enabled flag, while their screen
    // stays active.
    float x = -96;
    for (Ref<Picture>* life : {&game.vida1, &game.vida2, &game.vida3}) {
        *life = at(icon(lives, Icon::Heart, 80, Color::hex(kTeal)), anchor::center, {std::exchange(x, x + 96), 0});
        (*life)->enabled = false;
    }
}

}  // namespace

CatchGame addCatchGame(const LevelStage& stage, const Placement& at, const Placement& rideStart) {
    const Wiring wiring;
    Object& cabinet = placeObject("Arcade", at);
    auto& game = cabinet.add<GestorMiniGame>();
    // Three grades. In the first a catch counts 15 and an escape 5, in the last both count 8, so
    // there a miss weighs as much as a catch. The current set, mGameSet, begins as a copy of the
    // last.
    game.mGameSet0 = {.veloDown = 4, .pointCapture = 15, .pointEscape = 5};
    game.mGameSet1 = {.veloDown = 3.2f, .pointCapture = 10, .pointEscape = 5};
    game.mGameSet = game.mGameSet2 = {.veloDown = 2.4f, .pointCapture = 8, .pointEscape = 8};
    game.cvJuego = stage.player.hudCanvas;
    game.cvControl = stage.player.controlsCanvas;
    game.posRoomba = addStandingPoint("RideStart", rideStart).position();
    // Player and rotation are captured by value, because the event may fire long after this
    // function's arguments are gone.
    game.vacuumPlaced.add([player = stage.player, way = rideStart.rotation] { turnView(player, way); });
    stage.player.health->miniGame = game;
    stage.player.health->partis = effectTemplate(Effect::Hit);

    buildCabinet(cabinet, game);
    // The field is built first, as the argument, since the arrows on the screen need the Dragger
    // it returns.
    addCatchScreen(game, addCatchField(game));
    addRideScreens(game);

    auto& play = makeUsable(cabinet, {.prompt = "Catch/play", .refusal = "Catch/done", .sound = "Coin"});
    play.requiredItemType = eInventoryItems::SIEMPREBLOCK;
    // Hints are cleared by a listener added ahead of the one that starts the game.
    play.ActivationEvent.add(stage.game, &GameGestor::LimpiaPistas);
    play.ActivationEvent.add(game, &GestorMiniGame::Activando);
    endWayOnUse(stage, play);
    // Both are handed back, so a caller can wire further events to the game or change what the
    // cabinet asks for.
    return {game, play};
}

}  // namespace vant
