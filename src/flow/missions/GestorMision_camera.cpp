/*
 * Runs the photo camera from taking it out to the developed picture. A press goes through
 * CaptureScreenshot, which uses up one of the shots, judges the scene, renders the picture and
 * starts MasFotos to show the polaroid for 2.3 seconds. ClosePolaroid then gives the controls
 * back, unless the kiss has been photographed. The flags tomandoFoto and footlograda carry this
 * state between the methods, and the last press ends the mission through CerramosFin.
 */
#include "common/log_text.h"
#include "common/switching.h"
#include "enemies/bosses/JumpSecre.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "platform/animation/animator.h"
#include "platform/audio.h"
#include "platform/localization.h"
#include "platform/renderer.h"
#include "platform/ui/picture.h"
#include "player/hud/DefaultHUD.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/ui/UIEffects.h"

namespace vant {

namespace {

constexpr float kPolaroidSeconds = 2.3f;
// The copies are the entries 4 to 7 of marcos, so that list needs at least eight entries, or at()
// throws.
constexpr size_t kFirstPrintedCopy = 4;
constexpr size_t kLastPrintedCopy = 7;

void setPhotoMode(bool on) { InteractionManagerScript::Instance->tomaFotos = on; }

}  // namespace

void GestorMision::OpenFrame() {
    frameOpen = !frameOpen;
    setPhotoMode(frameOpen);
    setAllActive({frameTomas, tomaFotos}, frameOpen);
    quitaFoto->enabled = frameOpen;
    myMenu->PhotoIntera(frameOpen);
}

void GestorMision::showCameraControls(bool shown) { setAllActive({frameTomas, SacaCAmara, tomaFotos}, shown); }

void GestorMision::TomaFotos() { CaptureScreenshot(); }

void GestorMision::CaptureScreenshot() {
    // A press made while a shot is still showing is used up too. Starting from 12, the twelfth
    // press reaches 0 and fails the mission without taking a picture.
    if (--qedPhoto == 0) {
        CerramosFin();
        return;
    }
    logInfo("Tomando fotos{},cantidad {}", trueOrFalse(tomandoFoto), qedPhoto);
    if (tomandoFoto) return;

    // The shot is judged at the moment of the press, before the polaroid is shown.
    judgeShot();
    tomandoFoto = true;
    audio::play("hazfoto");
    showCameraControls(false);
    developPhoto();
    start(MasFotos());
}

void GestorMision::judgeShot() {
    if (Mision == kLordMission) GestorIA::Instance->FotoLord();
    if (Mision != kSecretaryMission) return;
    if (GestorIA::Instance->Secre->object().get<JumpSecre>()->besando) {
        FotoTomadaBesando();
    } else {
        GameGestor::Instance->writeHint(fmt::format("{} {}/10", translate("hintPhoto"), qedPhoto));
    }
}

void GestorMision::developPhoto() {
    const TexturePtr film = makeRenderTarget(photoWidth, photoHeight);
    // The camera draws one frame into the film instead of its usual target. Clearing the target
    // afterwards keeps later frames out of the film.
    Cam->target = film;
    Cam->renderNow();
    Cam->target = nullptr;
    fotoTomada = makeTexture(film->readBack(), kPlainPicture);
    myPhoto->sprite = fotoTomada;
    if (Mision != kSecretaryMission) return;
    for (const Ref<PictureRenderer>& pictureFrame : marcos) pictureFrame->setPicture(fotoTomada);
}

Routine GestorMision::MasFotos() {
    polaroid->setActive(true);
    frame->setTrigger("hacerfoto");
    co_await seconds(kPolaroidSeconds);
    ClosePolaroid();
}

void GestorMision::ClosePolaroid() {
    // Makes a repeated close harmless, for instance when the timer in MasFotos runs out after the
    // polaroid has already been closed.
    if (!tomandoFoto) return;
    tomandoFoto = false;
    polaroid->setActive(false);
    logInfo("fin de foto ok{}", trueOrFalse(footlograda));
    // After the right shot the controls stay hidden, so the player cannot go on shooting.
    if (footlograda) return;
    logInfo("fin de foto ok");
    setPhotoMode(false);
    showCameraControls(true);
}

void GestorMision::FotoTomadaBesando() {
    // OpenFrame toggles, so setting the flag to true first makes sure that it closes the
    // viewfinder, whatever the state was.
    frameOpen = true;
    OpenFrame();
    GameGestor::Instance->SacaTexto("mMision6i");
    audio::play("PuzzleOK");
    InteractionManagerScript::Instance->putObjectIntoInventory(*photoOk, true);
    // OpenFrame leaves the button that takes the camera out alone, so it is hidden here.
    showCameraControls(false);
    footlograda = true;
    logInfo("Tomando fotos correcta");
    Imprimiendo();
}

void GestorMision::Imprimiendo() {
    for (size_t i = kFirstPrintedCopy; i <= kLastPrintedCopy; ++i) marcos.at(i)->object().setActive(true);
}

void GestorMision::CerramosFin() {
    GameGestor::Instance->cinemaBackground().DoFadeIn();
    showEndMessage("mMisionFailed");
    stopPlay();
    logInfo("que movida");
    polaroid->setActive(false);
    myMenu->PhotoIntera(false);
    frameOpen = false;
    quitaFoto->enabled = false;
    // The end buttons come 4 seconds later, which leaves the failure message on its own until
    // then.
    callLater("SacaLuegoBoton", 4, &GestorMision::SacaLuegoBoton);
}

void GestorMision::SacaLuegoBoton() { GameGestor::Instance->ActivaTodoEnd(); }

void GestorMision::ClosePolaDead() { frameTomas->setActive(false); }

}  // namespace vant
