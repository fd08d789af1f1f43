/*
 * Runs a keypad that guards either a safe or a server door, as CajaSeguridad decides. Waking sets
 * the code and writes it on the matching clue; each Append then fills the next slot and checks
 * everything typed so far. Once four slots are full, input is ignored until ClearCode empties
 * them.
 */
#include "puzzles/codes/PonerCodigo.h"

#include "platform/animation/clip_player.h"
#include "platform/audio.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "platform/ui/text_3d.h"
#include "player/doors/Puerta.h"
#include "player/interaction/TarnInteraccionActivar.h"

namespace vant {
namespace {

constexpr int kSafeCode = 8352;
// The lower bound keeps the drawn code at four digits, one for each slot.
constexpr int kLowestServerCode = 1110, kServerCodeEnd = 9999;

}  // namespace

void PonerCodigo::onWake() {
    miAudio = object().get<AudioSource>();
    const int drawn = chance().integer(kLowestServerCode, kServerCodeEnd);
    if (CajaSeguridad) {
        claveCajaFuerte = kSafeCode;
        claveBuena->text = std::to_string(claveCajaFuerte);
    } else {
        claveServidor = drawn;
        claveServer->text = std::to_string(claveServidor);
    }
}

void PonerCodigo::onFirstFrame() { miContador->text.clear(); }

void PonerCodigo::Append(const std::string& input) {
    const std::array slots{&posUno, &posDos, &posTres, &posCuatro};
    if (metidos >= int(slots.size())) return;
    *slots[metidos++] = input;

    // Checked after each key, but a shorter text cannot equal a four-digit code: 8, 83 and 835
    // fail and 8352 matches.
    const std::string typed = posUno + posDos + posTres + posCuatro;
    miContador->text = typed;
    if (CajaSeguridad) {
        CheckCode(typed);
    } else {
        CheckCodeServer(typed);
    }
}

void PonerCodigo::ClearCode() {
    for (std::string* text : {&miContador->text, &posUno, &posDos, &posTres, &posCuatro}) text->clear();
    metidos = 0;
}

void PonerCodigo::CheckCode(const std::string& num) {
    if (num == std::to_string(claveCajaFuerte)) {
        CajaSegura->play();
        codeAccepted();
    }
    // Outside the branch, so the sound plays on each check, matched or not.
    miAudio->play();
}

void PonerCodigo::CheckCodeServer(const std::string& num) {
    if (num == std::to_string(claveServidor)) {
        AccesoZona->enabled = true;
        doorServer->DoorPlayer();
        doorServer->object().get<TarnInteraccionActivar>()->ChangeRequired();
        codeAccepted();
    }
    miAudio->play();
}

}  // namespace vant
