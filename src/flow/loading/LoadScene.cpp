/*
 * Loads a scene in the background 10 seconds after waking, unless CargaEscena is called sooner.
 */
#include "flow/loading/LoadScene.h"

#include "platform/scene_loading.h"

namespace vant {

namespace {

constexpr float kSecondsBeforeLoading = 10;

}  // namespace

void LoadScene::onWake() { start(loadLater()); }

Routine LoadScene::loadLater() {
    co_await seconds(kSecondsBeforeLoading);
    CargaEscena();
}

void LoadScene::CargaEscena() {
    // Ends the pending wait, so an early call is not followed by a second load.
    stopAllRoutines();
    loadSceneInBackground(escenaName);
}

}  // namespace vant
