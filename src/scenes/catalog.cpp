#include "scenes/catalog.h"

#include "common/scene_names.h"
#include "platform/scene_loading.h"
#include "scenes/office/office.h"
#include "scenes/showroom.h"

namespace vant {

void registerGameScenes() {
    registerScene({sceneNames::MainMenu, buildShowroom});
    registerScene({sceneNames::Escena, buildOffice});
}

}  // namespace vant
