/*
 * Drops boxes and counts them for the player, and steps through the arm's sounds one call at a
 * time.
 */
#include "puzzles/hive/TiraCajas.h"

#include "flow/game/GameGestor.h"
#include "flow/sound/SoundManager.h"
#include "platform/localization.h"
#include "puzzles/shared/game_access.h"

namespace vant {

void TiraCajas::TiraCaja() {
    instantiate(cajita, poscajita->position(), poscajita->rotation());
    ++destroyed;
    // The total in this text is written out, so it must change together with kBoxesWanted.
    GameGestor::Instance->SacaTextoLimpo(translate("Kestrel/tipCaja") + std::to_string(destroyed) + "/4");
    if (destroyed >= kBoxesWanted) showHint("Kestrel/tip2Maq");
}

void TiraCajas::Sonidos() {
    static constexpr std::array kArmSounds{"brazo2", "brazo3", "brazo4", "brazo2"};
    // From the fifth call on the arm is silent until RestarSonidos.
    if (step < int(kArmSounds.size())) SoundManager::Instance->SoundSonido3D(kArmSounds.at(step), poscajita);
    ++step;
}

void TiraCajas::RestarSonidos() { step = 0; }

}  // namespace vant
