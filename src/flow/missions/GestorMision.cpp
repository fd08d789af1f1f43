/*
 * Sets the level up for the mission number read from the preferences and follows the progress of
 * the secretary mission. For the story nothing is changed; otherwise the story's items go off
 * first, then LoadM1 runs at once or LoadM2 a second later. During play SubeSlider counts
 * annoyances until the secretary leaves, and FotoPuesta counts prints until the end cutscene
 * starts. The photo camera's methods, in GestorMision_camera.cpp, share stopPlay and
 * showEndMessage with these.
 */
#include "flow/missions/GestorMision.h"

#include "common/preference_keys.h"
#include "common/singleton.h"
#include "common/switching.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/localization.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "player/ui/UIEffects.h"

namespace vant {

namespace {

constexpr int kPrintsToPlace = 4;
constexpr int kAnnoyanceLimit = 10;

void requireItem(TarnInteraccionActivar& door, eInventoryItems item) {
    door.SiRequired();
    door.requiredItemType = item;
}

}  // namespace

void GestorMision::onWake() {
    claimInstance(Instance, *this);
    Mision = prefs::getInt(prefKeys::loadMision1);
    if (Mision == kStory) return;
    // This has to come before the mission's own set-up, because LoadM2 switches the laser back on
    // and the reverse order would leave it off.
    ApagarItemsStory();
    if (Mision == kSecretaryMission) LoadM1();
    if (Mision == kLordMission) callLater("LoadM2", 1, &GestorMision::LoadM2);
}

void GestorMision::ApagarItemsStory() {
    logInfo("cargamos mision +{}", Mision);
    setAllActive({Figura, papelesPrint, destornilla, pssPendrive, pendrive}, false);
    blockImpresora->enabled = false;
    setAllActive({trigerImpresora, llaveCuartito, trozo1, trozo2, trozo3, paseCard, llaveCar, laser}, false);
    setAllActive(baterias, false);
    setAllActive(monedas, false);
}

void GestorMision::LoadM1() {
    setAllActive({papelMolesta, actSlider1, actSlider2}, true);
    setAllActive(ordenadores, true);
    const Ref<NavAgent> bossAgent = Boss->get<NavAgent>();
    bossAgent->enabled = false;
    bossAgent->warp(posBoss->position());
    openMeetingRoute();
    setAllEnabled(sitiosImprimir, true);
    SetDoors();
}

void GestorMision::LoadM2() {
    doorSecretaria->SiRequired();
    const Ref<NavAgent> secretaryAgent = GestorIA::Instance->Secre->agent;
    secretaryAgent->warp(posBoss->position());
    // With her agent off, navigation no longer moves the secretary away from posBoss.
    secretaryAgent->enabled = false;
    blockSecre->object().setActive(false);
    openMeetingRoute();
    setAllActive({VarnotX, PuertaHaldX}, false);
    DoorTeleport->play("AbreSiRobotUsado");
    setAllActive({laser, GameGestor::Instance->paseHald}, true);
    SetDoors();
    setAllActive(desactivarItemsM2, false);
    setAllActive(activarItemsM2, true);
}

void GestorMision::openMeetingRoute() {
    doorSegurata->ChangeRequired();
    setAllActive({pcSecretaria, keySalaMeet, CamaraMeet}, true);
}

void GestorMision::SetDoors() {
    requireItem(*doorReuniones, eInventoryItems::KEYREUNION);
    requireItem(*doorBoss, eInventoryItems::SIEMPREBLOCK);
    for (const Ref<TarnInteraccionActivar>& door : {doorAlmacen, doorCentral, doorCentralb}) door->ChangeRequired();
}

void GestorMision::SliderOK() { sliderMolestar->setActive(true); }

void GestorMision::SubeSlider() {
    // The count rises inside this call, so the slider gets the new value. The search includes
    // inactive objects, which lets it find the slider while the meter is still hidden. The tenth
    // call sets 10 and then makes the secretary leave.
    sliderMolestar->getInChildren<Slider>(Search::IncludingInactive)->setValue(float(++caosDado));
    if (caosDado >= kAnnoyanceLimit) SecreSale();
}

void GestorMision::SecreSale() {
    sliderMolestar->setActive(false);
    StateController& secretary = *GestorIA::Instance->Secre;
    // She gets her waypoints before her AI is activated and put into the patrol state.
    secretary.SetupAI(wayPointList);
    secretary.ActivaIA();
    GameGestor::Instance->SacaTexto("mMision2d");
    secretary.TransitionToState(secretary.StPatrol);
    blockSecre->enabled = false;
    pcSecretaria->setActive(true);
    // Raised last, so listeners find her computer active and her blocking collider already
    // disabled.
    secretaryLeft();
}

void GestorMision::FotoPuesta() {
    // The log call also does the counting, so removing it would keep the cutscene from ever
    // starting.
    logInfo("fotos puestas {}", ++fotosOk);
    // Testing for exactly 4 means that a fifth print cannot start the cutscene again.
    if (fotosOk != kPrintsToPlace) return;
    for (const Ref<Animator>& worker : workers) worker->rootMotion = false;
    GameGestor::Instance->cinemaBackground().DoFadeIn();
    GameGestor::Instance->ComunCine();
    stopPlay();
    mCine->PlayFinM1();
}

// Both the finished mission and the failed one end play through here. Listeners to playStopped are
// told after the controls are gone.
void GestorMision::stopPlay() {
    GameGestor::Instance->CVControles->enabled = false;
    InteractionManagerScript::Instance->BeginCutscene();
    GestorIA::Instance->Paralos();
    showCameraControls(false);
    playStopped();
}

void GestorMision::FrasesCine() {
    if (frase == 1) GameGestor::Instance->SacaTexto("mMision2");
}

void GestorMision::FrasesFinCine() {
    // The number rises before the key is built, so successive calls show endM1, endM2 and so on.
    if (Mision == kSecretaryMission) GameGestor::Instance->SacaTexto(fmt::format("endM{}", ++sacaTxt));
}

void GestorMision::FinEndM1() {
    showEndMessage("endOk");
    GameGestor::Instance->ActivaTodoEnd();
}

void GestorMision::showEndMessage(std::string_view key) {
    msgEndVideos->setActive(true);
    msgEndVideos->get<Label>()->text = translate(key);
}

}  // namespace vant
