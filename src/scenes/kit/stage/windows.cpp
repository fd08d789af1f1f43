/*
 * Builds the end screen, the continue window and the rating prompt on one canvas and connects
 * their buttons to the managers. The two windows, the end texts and the end buttons start
 * inactive, and the managers are given references to them for showing them later. The stage must
 * already hold its game, adverts, cinema and director. The test for an available video is shared
 * with the elevator boost button.
 */
#include "enemies/director/GestorIA.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "frontend/adverts/AdsGestion.h"
#include "frontend/adverts/InstanceADS.h"
#include "frontend/store/RateCode.h"
#include "scenes/kit/stage/stage_parts.h"
#include "scenes/kit/style/naming.h"

namespace vant {

using namespace style;

namespace {

constexpr float kEndTextSize = 32;

Object& buttonRow(Object& parent) { return sized(row(parent), {0, kRowHeight + kGap}); }

void addContinueWindow(const LevelStage& stage, Object& root) {
    const Window window = style::window(root, "ContinueWindow", "Stage/continue/title", 740);
    text(window.body, "Stage/continue/body");
    Object& choices = buttonRow(window.body);
    Button& accept = named(button(choices, "Stage/continue/yes", Icon::Video, Emphasis::Primary), "Continue");
    // The test runs at the press and not while the window is built, since an advert may load in
    // between. The argument is true when no video is at hand.
    accept.clicked.add([adverts = stage.adverts] { adverts->ActivarVentana(!isVideoAtHand()); });
    accept.clicked.add(stage.game, &GameGestor::SiQuiereVideo);
    named(button(choices, "Stage/continue/no", Icon::Skull), "GiveUp")
        .clicked.add(stage.game, &GameGestor::NoQuiereVideo);
    window.root.setActive(false);
    stage.game->ventanaOver = window.root;

    // The notice hangs from the canvas and not from the window, so it can be seen while the window
    // is closed.
    Label& notice = at(hudText(safeArea(root), "Stage/noVideo"), anchor::bottom, {0, 110}, {900, 40});
    notice.color = kAccent;
    notice.object().setActive(false);
    stage.adverts->ventanaAviso = notice.object();
}

// Both end texts get the same place and size, so they would overlap if they were active together.
Label& addEndText(Object& area, std::string name) {
    Label& label = at(text(area, ""), anchor::center, {0, 70}, {920, 340});
    label.object().name = std::move(name);
    label.style.size = kEndTextSize;
    label.style.lineSpacing = 1.25f;
    label.object().setActive(false);
    return label;
}

void addEndScreen(const LevelStage& stage, Object& root) {
    GameGestor& game = *stage.game;
    Object& area = safeArea(page(root, "EndScreen"));
    game.msgEndVideos = addEndText(area, "EndText");
    game.endChristmas = addEndText(area, "ChristmasEndText");
    // The cinema holds the object and the game manager the label on it, so both work on the same
    // text.
    stage.cinema->msgEndVideos = game.msgEndVideos->object();

    Object& choices = at(row(area), anchor::center, {0, -170}, {900, kRowHeight});
    Button& menu = named(button(choices, "Stage/toMenu", Icon::Home, Emphasis::Primary), "BackToMenu");
    menu.clicked.add(game, &GameGestor::AMenuDead);
    Button& rate = named(button(choices, "Stage/rate", Icon::Star), "Rate");
    rate.clicked.add(game, &GameGestor::Rateanos);
    game.botonAMenu = menu.object();
    game.botonRate = rate.object();
    menu.object().setActive(false);
    rate.object().setActive(false);

    // The stage is captured by value because the listener outlives the reference passed in here.
    // The game-over text is only a fallback: an ending that has already written its own text, as
    // showEnding does, keeps it.
    game.endButtonsShown.add([stage] {
        if (stage.game->gameOver && stage.game->msgEndVideos->text.empty()) {
            stage.game->msgEndVideos->setKey("Stage/gameOver");
            stage.game->msgEndVideos->object().setActive(true);
        }
    });
}

void addRatingPrompt(const LevelStage& stage, Object& root) {
    // The component lives on the director's object and not on the window, so hiding the window
    // does not switch it off.
    auto& prompt = stage.director->object().add<RateCode>();
    const Window window = style::window(root, "RatingPrompt", "Stage/rating/title", 740);
    text(window.body, "Stage/rating/body");
    Object& choices = buttonRow(window.body);
    Button& agree = named(button(choices, "Stage/rate", Icon::Star, Emphasis::Primary), "RateNow");
    Button& later = named(backButton(choices, "Stage/rating/later"), "RateLater");
    agree.clicked.add(prompt, &RateCode::AlsoRated);
    // Both answers close the window, but only agreeing also reaches RateCode. The list holds
    // pointers because an initializer list cannot hold references.
    for (Button* choice : {&agree, &later}) choice->clicked.add(window.root, &Object::setActive, false);
    // It comes in the middle of play, so a stray press must not answer for the player for good.
    window.panel.firstFocus = later;
    window.root.setActive(false);
    prompt.wdForced = window.root;
}

}  // namespace

// One flag out of the three is enough, so with purchasedAds set the answer is yes even when no
// advert has loaded. The instance is used without a null test and must exist by then; the button
// listeners ask only when pressed.
bool isVideoAtHand() {
    const InstanceADS& manager = *InstanceADS::Instance;
    return manager.purchasedAds || manager.testingads || manager.rewardAdsLoaded;
}

void addWindows(LevelStage& stage) {
    Object& root = screen("Windows", screenOrder::Windows);
    addEndScreen(stage, root);
    addContinueWindow(stage, root);
    addRatingPrompt(stage, root);
}

}  // namespace vant
