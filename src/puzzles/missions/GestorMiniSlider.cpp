/*
 * Runs a timing game over three bars. onFrame bounces the marker on the active bar while parado is
 * false, and UpdateSlide judges one press per bar. A pass leads after a delay to Step2Ganamos for
 * the next bar, or to LanzaVideo after the third; a miss leads to Cerramos.
 */
#include "puzzles/missions/GestorMiniSlider.h"

#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "platform/localization.h"
#include "platform/ui/picture.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_3d.h"
#include "player/core/TarniPlayer.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr int kBarCount = 3;
// One way down from 10 to 0.1 takes about 2 seconds at speed 5, 1.2 at 8 and 9.9 at 1.
constexpr std::array<float, kBarCount> kSpeedByBar{5, 8, 1};
constexpr float kLowest = 0.1f, kTurnDownAbove = 9.8f, kHighest = 9.9f;
constexpr float kSecondsAfterPass = 4;
constexpr float kSecondsAfterMiss = 2;

}  // namespace

void GestorMiniSlider::Iniciando() {
    if (hacked) Cerramos();
    parado = false;
    canPlay = true;
    stepSlider = 1;
    // This picks magnetSlider, so it has to come before the lines that set the range and value.
    putInPlay(stepSlider);
    magnetSlider->setRange(magnetSlider->minimum(), kTop);
    // The top lies above kTurnDownAbove, so a rising direction left from an earlier run is cleared
    // in the first frame.
    magnetSlider->setValue(kTop);
    magnetTimeCounter = kTop;
    TarniPlayer::Instance->Visible(false);
}

void GestorMiniSlider::putInPlay(int bar) {
    speedSl1 = kSpeedByBar.at(bar - 1);
    // Bars count from 1, the arrays from 0.
    magnetSlider = std::array{mSlide1, mSlide2, mSlide3}[bar - 1];
    magnetSlider->object().setActive(true);
}

void GestorMiniSlider::onFrame() {
    if (!parado && magnetSlider) MoviendoSL(*magnetSlider);
}

void GestorMiniSlider::MoviendoSL(Slider& itemSl) {
    const float value = itemSl.value();
    if (!subiendo && value > kLowest) magnetTimeCounter -= frameTime() * speedSl1;
    if (subiendo && value < kHighest) magnetTimeCounter += frameTime() * speedSl1;
    // At exactly the lowest value it would otherwise neither fall nor turn.
    if (value <= kLowest) subiendo = true;
    // The turn comes at 9.8, below the 9.9 where rising stops, so the marker can't get stuck near
    // the top.
    if (value > kTurnDownAbove) subiendo = false;
    itemSl.setValue(magnetTimeCounter);
}

void GestorMiniSlider::UpdateSlide() {
    if (!canPlay) return;
    // Cleared before judging, so a second press on the same bar does nothing until Step2Ganamos or
    // Iniciando allows it again.
    canPlay = false;
    if (stepSlider < 1 || stepSlider > kBarCount) return;
    // The limit is exclusive: 3.9 passes and 4 is a miss.
    if (magnetSlider->value() < kPassBelow) {
        Ganamos();
    } else {
        MalValor();
    }
}

void GestorMiniSlider::Ganamos() {
    parado = true;
    playSound("PuzzleOK");
    magnetSlider->object().setActive(false);
    if (stepSlider < kBarCount) {
        // The step advances now, but the next bar appears only after the delay, with the marker
        // frozen until then.
        ++stepSlider;
        callLater("Step2Ganamos", kSecondsAfterPass, &GestorMiniSlider::Step2Ganamos);
    } else {
        callLater("LanzaVideo", kSecondsAfterPass, &GestorMiniSlider::LanzaVideo);
    }
}

void GestorMiniSlider::Step2Ganamos() {
    putInPlay(stepSlider);
    // The bar still shows where an earlier run left it, which would turn the marker or be judged in its place.
    magnetSlider->setValue(magnetTimeCounter);
    parado = false;
    canPlay = true;
}

void GestorMiniSlider::MalValor() {
    parado = true;
    playSound("error");
    callLater("Cerramos", kSecondsAfterMiss, &GestorMiniSlider::Cerramos);
    std::array{imSlide1, imSlide2, imSlide3}.at(stepSlider - 1)->sprite = redIcon;
    for (const Ref<Slider>& bar : {mSlide1, mSlide2, mSlide3}) bar->object().setActive(false);
}

void GestorMiniSlider::Cerramos() {
    CVMinigame->setActive(false);
    for (const Ref<Picture>& icon : {imSlide1, imSlide2, imSlide3}) icon->sprite = greeIcon;
    TarniPlayer::Instance->Visible(true);
    closed();
}

void GestorMiniSlider::LanzaVideo() {
    TextTeleport->text = translate("Information sent");
    TextTeleport2->text = translate("L O S E R");
    GestorIA::Instance->DetenerIA();
    showHint("panelFina2");
    GameGestor::Instance->FinCineM2();
    CVMinigame->setActive(false);
    logInfo("Fin del juego");
    hacked = true;
}

}  // namespace vant
