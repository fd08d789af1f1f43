/*
 * Moves a curtain by switching the layer of its vision box, the clip and the sound together, and
 * ignores toggles for 1.5 seconds afterwards.
 */
#include "player/props/GiraCortina.h"

#include "common/layers.h"
#include "platform/animation.h"
#include "platform/audio.h"

namespace vant {
namespace {

constexpr float kBusySeconds = 1.5f;

}  // namespace

void GiraCortina::onWake() {
    miAnim = object().get<ClipPlayer>();
    miAudio = object().get<AudioSource>();
}

// Goes through setDrawn, so the curtain starts drawn and briefly busy, whatever estaOpen held.
void GiraCortina::onFirstFrame() { AbrePlay(); }

void GiraCortina::SwithcEstado() {
    if (ocupado) return;
    estaOpen ? CierraPlay() : AbrePlay();
}

void GiraCortina::setDrawn(bool drawn) {
    estaOpen = drawn;
    ocupado = true;
    boxVision->setLayer(drawn ? layers::VisionBlocker : layers::Default);
    miAnim->play("Cortina", drawn ? -1 : 1);
    miAudio->play();
    start(NoUses());
}

Routine GiraCortina::NoUses() {
    co_await seconds(kBusySeconds);
    ocupado = false;
}

}  // namespace vant
