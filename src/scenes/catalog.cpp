#include "scenes/catalog.h"

#include "common/scene_names.h"
#include "platform/scene_loading.h"
#include "scenes/final/closing_scene.h"
#include "scenes/menu/main_menu.h"
#include "scenes/office/office.h"

namespace vant {

void registerGameScenes() {
    registerScene({sceneNames::MainMenu, buildMainMenu});
    registerScene({sceneNames::EscenaFinal, buildClosingScene});
    registerScene({sceneNames::Escena, buildOffice});
}

}  // namespace vant
