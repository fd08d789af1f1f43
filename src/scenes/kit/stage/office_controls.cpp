/*
 * Gives an Office level its red alarm glow and two on-screen buttons, one for leaving the car and
 * one for the elevator boost. References to the new objects go to the game manager and the
 * player's health, and both buttons start hidden. The stage must already hold its player, game and
 * adverts.
 */
#include "flow/game/GameGestor.h"
#include "frontend/adverts/AdsGestion.h"
#include "player/core/Salud.h"
#include "player/menu/TarniGameMenu.h"
#include "player/ui/Blink.h"
#include "player/ui/UIEffects.h"
#include "scenes/kit/stage/stage_parts.h"

namespace vant {

using namespace style;

namespace {

constexpr float kButtonSide = 68;

void addAlarmLight(GameGestor& game) {
    UIEffects& glow = addFader("AlarmLight", screenOrder::AlarmLight, Color::hex(0xff1408));
    const Ref<Picture> sheet = glow.object().get<Picture>();
    sheet->sprite = vignetteSprite();
    // The sprite is square, so it has to stretch for the glow to reach the edges of a wide screen.
    sheet->keepsAspect = false;
    glow.desactiva = true;
    game.miLuz = glow.object().add<Blink>();
    game.miLuz->efecto = glow;
}

}  // namespace

Button& addControlButton(Object& parent, std::string name, Icon icon, const std::string& caption, InputButton key,
                         PadButton padButton) {
    Button& button = iconButton(parent, std::move(name), icon, kButtonSide);
    button.takesFocus = false;
    shortcut(button.object(), key, padButton);
    // Positive y points up, so -32 hangs the caption under the disc. As a child of the button it
    // hides along with it.
    at(hudText(button.object(), caption, kCaptionSize), anchor::bottom, {0, -32}, {112, 24});
    return button;
}

void addOfficeControls(LevelStage& stage) {
    GameGestor& game = *stage.game;
    Object& controls = *stage.player.controls;
    addAlarmLight(game);

    Button& leave = addControlButton(controls, "LeaveCar", Icon::Door, "Stage/leaveCar", Key::Q, PadButton::East);
    at(leave, anchor::bottomRight, {-48, 60}).object().setActive(false);
    leave.clicked.add(game, &GameGestor::QuitaCoche);
    leave.clicked.add(game, &GameGestor::MostrarBotonesInterfaz, true);
    game.btnSalirCar = leave.object();

    Button& boost = addControlButton(controls, "ElevatorBoost", Icon::Bolt, "Stage/boost", Key::B, PadButton::Right);
    at(boost, anchor::topLeft, {24, -136}).object().setActive(false);
    // The lambda copies the reference to the adverts, because the caller's stage may be gone by
    // the time of a click.
    boost.clicked.add([adverts = stage.adverts] { adverts->ActivarVentana(!isVideoAtHand()); });
    boost.clicked.add(stage.adverts, &AdsGestion::PowerElevator);
    stage.player.health->btnAcelerame = boost.object();
}

}  // namespace vant
