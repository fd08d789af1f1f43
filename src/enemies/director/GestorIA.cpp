/*
 * Turns requests from the rest of the game into orders for individual enemies. Other code reaches
 * it through Instance, claimed in onWake, and most orders wake an enemy's AI and then choose its
 * state. initBosss records that the boss has been started, and BossCafeQuiere relies on it to
 * judge whether he is busy. Delayed steps, such as the end of the printing and the release of the
 * tower, run on their own after the order has returned.
 */
#include "enemies/director/GestorIA.h"

#include "common/layers.h"
#include "common/preference_keys.h"
#include "common/singleton.h"
#include "enemies/bosses/JumpSanta.h"
#include "enemies/bosses/Jumpscare.h"
#include "enemies/guards/SalJefe.h"
#include "enemies/machine/AnimController.h"
#include "enemies/machine/MiniStateController.h"
#include "enemies/shared/sight.h"
#include "flow/game/GameGestor.h"
#include "flow/game/GestorPistas.h"
#include "flow/sound/SoundManager.h"
#include "platform/navigation/nav_agent.h"
#include "platform/preferences.h"
#include "player/interaction/TarnEventTrigger.h"
#include "player/interaction/TarnInteraccionActivar.h"

namespace vant {

namespace {

constexpr int kHearingDifficulty = 2;
constexpr float kPrintingSeconds = 10;
constexpr float kTowerDelay = 10;

void sendToInvestigate(StateController& enemy, Vec3 point) {
    enemy.investigate(point);
    enemy.ActivaIA();
    enemy.animCtrl->Andar();
}

}  // namespace

void GestorIA::onWake() { claimInstance(Instance, *this); }

void GestorIA::onFirstFrame() {
    // Read once here, so a difficulty stored later does not affect Investiga until this runs
    // again.
    dificil = prefs::getInt(prefKeys::Dificil);
    mePuedoEsconde = true;
}

void GestorIA::Paralos() {
    if (Boss) Boss->PausaIA();
}

void GestorIA::ActivaBoss() {
    if (!Boss) return;
    Boss->isInCinematic = false;
    if (Boss->knockedOut) {
        // He is put straight into StDefeated and the method ends, so neither ActivaIA nor the move
        // to the pose disturbs his recovery.
        Boss->currentState = Boss->StDefeated;
        return;
    }
    startBossInPose();
}

void GestorIA::startBossInPose() {
    Boss->ActivaIA();
    initBosss = true;
    Boss->TransitionToState(Boss->StPose);
}

void GestorIA::DetenerIA() {
    Boss->agent->resetPath();
    for (const Ref<StateController>& enemy : {Lord, Boss, Secre}) {
        if (enemy) enemy->TransitionToState(enemy->StCinema);
    }
}

void GestorIA::Investiga(Vec3 position) {
    logInfo("investiga{}", dificil);
    // Difficulty 1 ignores the noise and 2 lets it through, provided the player is inside the
    // zone.
    if (dificil < kHearingDifficulty || !estaDentro) return;
    const Ref<JumpSanta> santa = Boss->object().get<JumpSanta>();
    if (!santa || santa->ragdollActive) return;
    if (Boss->isIn({Boss->StCinema, Boss->StInvest, Boss->StChase})) return;
    // Stored after all the checks, so a noise that is refused leaves the previous point in place.
    posInvestiga = position;
    sendToInvestigate(*Boss, position);
}

void GestorIA::HitBoss() { Boss->object().get<JumpBoss>()->MeHanDado(); }

void GestorIA::BossCafeQuiere() {
    logInfo("llamando");
    // Until initBosss is set, his state is not consulted and he counts as free. A knock-out
    // refuses the coffee in either case.
    const bool isBusy = initBosss && Boss->isIn({Boss->StCinema, Boss->StChase});
    if (isBusy || Boss->knockedOut) {
        GameGestor::Instance->SacaTexto("nopuedeIr");
    } else {
        ActivaCafe();
    }
}

void GestorIA::ActivaCafe() {
    logInfo("pasando cafe");
    initBosss = true;
    Boss->ActivaIA();
    GameGestor::Instance->mGesPistas->PuzzleCafe();
    Boss->animCtrl->Parado();
    // With initBosss set above, this state also makes BossCafeQuiere refuse a second request for
    // as long as he stays in it.
    Boss->TransitionToState(Boss->StCinema);
    trCafe->armTheTrigger();
    Boss->pointInvest = cafetera->position();
    Boss->CalculatePath(Boss->pointInvest);
    const Ref<JumpBoss> drinker = Boss->object().get<JumpBoss>();
    // Both flags are cleared so that an earlier coffee does not count for this one.
    drinker->tomandoCofe = drinker->sentadoCoffe = false;
}

void GestorIA::ActivaSecre() { sendToInvestigate(*Secre, impresora->position()); }

void GestorIA::SecreImprime() {
    turnToFace(Secre->object(), impresora->position());
    Secre->agent->stopped = true;
    Secre->agent->speed = 0;
    callLater("ResetPrinter", kPrintingSeconds, &GestorIA::ResetPrinter);
}

void GestorIA::ResetPrinter() {
    Secre->agent->stopped = false;
    Secre->ActivaIA();
    Secre->TransitionToState(Secre->StPose);
    // Written after the transition, so 0.5 replaces any wait that entering the pose may have set.
    Secre->waitInPose = 0.5f;
    Secre->animCtrl->Andar();
}

void GestorIA::ActivaLord() {
    Lord->object().setActive(true);
    // He is placed on his first waypoint at once instead of walking there, so his list must hold
    // at least one. This comes before SetupAI, which therefore starts with him in place.
    Lord->agent->warp(Lord->wayPointList.at(0)->position());
    Lord->SetupAI();
    Lord->FinPoseMuevete();
}

// The dark enemy is the object in Boss, so that object must carry a Jumpscare. It is made visible
// and woken before it starts from the pose like any other boss.
void GestorIA::ActivaDark() {
    Boss->SetupAI();
    SoundManager::Instance->SoundSonido("activaDark");
    logInfo("activando dark ");
    const Ref<Jumpscare> dark = Boss->object().get<Jumpscare>();
    dark->VisibleMesh(true);
    dark->woken();
    startBossInPose();
}

void GestorIA::ResetDark() { Boss->object().get<Jumpscare>()->ResetSkin(); }

// Swaps the route without changing his state.
void GestorIA::Lev1() { Boss->wayPointList = wpLv1; }

void GestorIA::Lev2() { Boss->wayPointList = wpLv2; }

void GestorIA::ViveRoomba() {
    for (const Ref<MiniStateController>& vacuum : Roomba) {
        vacuum->mySetupAI();
        vacuum->TransitionToState(vacuum->miPAtrol);
    }
}

void GestorIA::FinRombas() {
    for (const Ref<MiniStateController>& vacuum : Roomba) vacuum->FinRombas();
}

void GestorIA::ActivaSeguridad() {
    Segurata->EmpiezaMoverte();
    Segurata->CompruebaPC();
    pcSeguro->ChangeRequired();
    pcSeguro->activate();
    start(releaseTower());
}

Routine GestorIA::releaseTower() {
    co_await seconds(kTowerDelay);
    torre->setLayer(layers::Default);
}

void GestorIA::putEveryoneBackAtTheStart() {
    for (const Ref<StateController>& enemy : Controllers) {
        // One who is down gets up where he fell, and one whose catch is under way is put back by its end.
        if (enemy->object().isActive() && !enemy->knockedOut && !enemy->golpeando) enemy->CheckPoint1();
    }
}

// Unlike putEveryoneBackAtTheStart, this resets each of the Controllers without asking whether it
// is active, knocked out or in the middle of a catch.
void GestorIA::WayPoint1() {
    logInfo("llamando");
    if (tr1Pasillo) tr1Pasillo->armTheTrigger();
    for (const Ref<StateController>& enemy : Controllers) enemy->CheckPoint1();
}

}  // namespace vant
