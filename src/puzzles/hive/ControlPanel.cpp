/*
 * Shows the state of the cables on one panel's bars, label and picture, at once or through short
 * routines. The two animated entries share canUseit as a lock: each takes it when it starts and
 * ignores calls while it is taken. The orange one gives it back by a timer, the yellow one only
 * when ReactivaMe is called, directly or by one of the SetOff methods.
 */
#include "puzzles/hive/ControlPanel.h"

#include "platform/physics/collider.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/slider.h"
#include "puzzles/shared/game_access.h"
#include "puzzles/shared/over_seconds.h"

namespace vant {
namespace {

constexpr char kOnLabel[] = "<color=green>ON</color> / <color=grey>OFF</color>";
constexpr char kOffLabel[] = "<color=grey>ON</color> / <color=red>OFF</color>";
constexpr float kPhaseSeconds = 0.4f;
constexpr float kRearmSeconds = 2;
constexpr float kHintDelay = 4;

Routine fillBar(Ref<Slider> bar) {
    return overSeconds(kPhaseSeconds, [bar](float share) { bar->setValue(share); });
}

Routine drainBar(Ref<Slider> bar) {
    // Counts down from full, whatever the bar showed before.
    return overSeconds(kPhaseSeconds, [bar](float share) { bar->setValue(1 - share); });
}

}  // namespace

void ControlPanel::onEnable() {
    onOff->text = kOffLabel;
    mBox = object().get<BoxCollider>();
}

void ControlPanel::YellowPanelOn() {
    if (!canUseit) return;
    canUseit = false;
    activado = true;
    start(animateYellow());
}

Routine ControlPanel::animateYellow() {
    onOff->text = kOnLabel;
    co_await fillBar(yellowBar);
    co_await fillBar(orangeBar);
    // The orange bar only flashes full here; the yellow one stays filled.
    orangeBar->setValue(0);
    co_await seconds(kPhaseSeconds);
}

void ControlPanel::SetOffYellowPanel() {
    logInfo("Switch Yellow ON{}", object().name);
    // Frees the lock that YellowPanelOn took, so that the panel can be switched on again.
    ReactivaMe();
    yellowBar->setValue(0);
    greenBar->setValue(1);
    onOff->text = kOffLabel;
}

void ControlPanel::SetOffOrangePanel() {
    ReactivaMe();
    yellowBar->setValue(1);
    orangeBar->setValue(0);
}

void ControlPanel::ControlOrangeOff(bool alarm) {
    if (!canUseit) return;
    canUseit = false;
    // Set before the routine starts, which reads it for the label, the colour and the direction of
    // the bars.
    actCam = alarm;
    start(animateOrange());
    // The longest animation drains two bars in 0.8 seconds, so it is over before the lock opens at
    // 2.
    callLater("ReactivaMe", kRearmSeconds, &ControlPanel::ReactivaMe);
}

Routine ControlPanel::animateOrange() {
    onOff->text = actCam ? kOnLabel : kOffLabel;
    imgCamera->color = actCam ? colors::green : colors::red;
    if (actCam) {
        co_await fillBar(orangeBar);
    } else {
        // Waits for the orange bar to empty before the yellow one begins.
        co_await drainBar(orangeBar);
        co_await drainBar(yellowBar);
    }
}

void ControlPanel::ReactivaMe() {
    canUseit = true;
    // The collider is fetched in onEnable, so the panel must have been enabled before this is
    // called.
    mBox->enabled = true;
}

void ControlPanel::SetMeGreen() { greenBar->setValue(1); }

void ControlPanel::ActivaVerde() {
    onOff->text = kOnLabel;
    greenBar->setValue(1);
    miMesh->setMaterial(matOn);
}

void ControlPanel::ApagaVerde() {
    onOff->text = kOffLabel;
    greenBar->setValue(0);
    miMesh->setMaterial(matOff);
}

void ControlPanel::DelayHint() { callLater("Mensaje", kHintDelay, &ControlPanel::Mensaje); }

void ControlPanel::Mensaje() { showHint("Kestrel/reqRefill"); }

}  // namespace vant
