/*
 * Lets the player annoy a co-worker in two ways, by switching off his computer and by hitting him.
 * Each way counts once towards the mission slider, guarded by pcOff and hasUsado, and neither does
 * anything outside a mission.
 */
#include "puzzles/missions/Molestar.h"

#include "common/layers.h"
#include "flow/missions/GestorMision.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr float kDazedSeconds = 5;
constexpr char kAlreadyAnnoyedHint[] = "mMision2i";

bool isInMission() { return GestorMision::Instance->Mision != 0; }

void countAnnoyance() {
    GestorMision::Instance->SubeSlider();
    showHint("mMision4i");
}

}  // namespace

void Molestar::ApagaPC() {
    if (!isInMission()) return;
    if (pcOff) {
        showHint(kAlreadyAnnoyedHint);
        return;
    }
    pcOff = true;
    object().get<BoxCollider>()->setTrigger(true);
    object().setLayer(layers::Default);
    mAnim->setTrigger("enfadado");
    countAnnoyance();
    Spiral->setActive(false);
    playSound("w10off");
    playSound("yeah1");
}

void Molestar::Molestando() {
    if (!isInMission()) return;
    // A repeated hit still gets the dazed reaction and the cry, but isn't counted again.
    if (hasUsado) {
        showHint(kAlreadyAnnoyedHint);
        mAnim->setTrigger("aturdido");
        playSound("Ouch 1");
        return;
    }
    hasUsado = true;
    start(recover());
    playSound("Ouch 1");
    mAnim->setTrigger("aturdido");
    countAnnoyance();
}

Routine Molestar::recover() {
    co_await seconds(kDazedSeconds);
    // pcOff is read after the wait, so a computer switched off while he is dazed leaves him angry
    // instead of back at work.
    mAnim->setTrigger(pcOff ? "enfadado" : "trabajando");
}

}  // namespace vant
