#include "puzzles/maze/GestorLaberinto.h"

#include "common/layers.h"
#include "common/tags.h"
#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "platform/random.h"
#include "player/core/Salud.h"
#include "player/core/TarnCore.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/ui/UIEffects.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr float kArrivalSeconds = 3;

}  // namespace

void GestorLaberinto::onFirstFrame() { hideMazes(); }

void GestorLaberinto::hideMazes() {
    Laberinto.at(0)->setActive(false);
    Laberinto.at(1)->setActive(false);
}

void GestorLaberinto::ActivaLab() {
    numLab = chance().integer(0, int(Laberinto.size()));
    Laberinto.at(numLab)->setActive(true);
}

void GestorLaberinto::LlevaPlayer() {
    player->setPosition(Laberinto.at(numLab)->get<PosicionLab>()->posInicio->position());
    start(quitaFdde());
    playerArrived();
}

Routine GestorLaberinto::quitaFdde() {
    co_await seconds(kArrivalSeconds);
    GameGestor& game = gameManager();
    game.SecuenVivo();
    game.ContaLabe();
    showHint("escapMSh");
    game.MostrarBotonesInterfaz(true);
    cinemaBackground().DoCustomFade(1, 0, kArrivalSeconds);
    GestorIA::Instance->Resumelos();
    logInfo("Quita fade");
}

void GestorLaberinto::ManejoFuera(bool salio) {
    interactions().BeginCutscene();
    // Frozen at the start point under the black screen, he must be out of every enemy's sight and reach. The death
    // sequence that ends the way back shows him again.
    setPlayerSeen(false);
    if (salio) gameManager().QuitaJugada();
    cinemaBackground().DoCustomFade(0, 1, 1);
    gameManager().MenuBotonesAct(false);
    start(Seva());
}

Routine GestorLaberinto::Seva() {
    co_await seconds(1);
    TarnCore::Instance->Reload();
    co_await seconds(1.6f);
    Salud& health = *player->get<Salud>();
    if (health.muriendo) {
        // Another death brings him back, and may have begun his new day already.
        gameManager().forgetMazeEscape();
        setPlayerSeen(true);
    } else {
        health.MuestraSangre();
    }
    hideMazes();
}

void GestorLaberinto::setPlayerSeen(bool seen) {
    player->setLayer(seen ? layers::Player : layers::Default);
    player->tag = seen ? tags::Player : tags::Untagged;
}

}  // namespace vant
