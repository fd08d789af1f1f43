/*
 * Shows a countdown on a small bomb, ticking once a second. Enabling the object starts the
 * routine, and Desactivar hides the object after a delay.
 */
#include "puzzles/props/GestorTimming.h"

#include "common/preference_keys.h"
#include "common/tags.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/preferences.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/text_3d.h"
#include "player/core/Salud.h"

namespace vant {
namespace {

constexpr float kHideDelay = 2.9f;

}  // namespace

void GestorTimming::onWake() {
    miRigi = object().get<Body>();
    miMesh = object().get<MeshRenderer>();
    miContador = object().getInChildren<Text3D>();
    mSource = object().get<AudioSource>();
}

void GestorTimming::onEnable() {
    tengoDetonador = prefs::getInt(prefKeys::tengoDetonador);
    misalud = findComponent<Salud>();
    object().tag = tags::Untagged;
    miBox->enabled = false;
    start(countDown());
}

void GestorTimming::onFirstFrame() {
    contador = kSeconds;
    showSeconds();
}

Routine GestorTimming::countDown() {
    showSeconds();
    // The starting value stays up for a full second before the first tick. From 12, zero appears
    // after 12 seconds and the routine ends a second later.
    co_await seconds(1);
    while (contador > 0) {
        --contador;
        showSeconds();
        logInfo("GestorTimming reproduciendo clock en contador: {}", contador);
        mSource->playOnce(clock);
        co_await seconds(1);
    }
}

// Pads to two digits: 12 gives "00:12" and 9 gives "00:09".
void GestorTimming::showSeconds() { miContador->text = (contador > 9 ? "00:" : "00:0") + std::to_string(contador); }

void GestorTimming::Desactivar() { start(hideLater()); }

Routine GestorTimming::hideLater() {
    co_await seconds(kHideDelay);
    object().setActive(false);
}

}  // namespace vant
