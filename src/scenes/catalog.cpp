#include "scenes/catalog.h"

#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "scenes/christmas/christmas.h"
#include "scenes/final/closing_scene.h"
#include "scenes/hive/hive.h"
#include "scenes/menu/main_menu.h"
#include "scenes/office/office.h"

namespace vant {
namespace {

void buildStoredChapter() {
    if (prefs::getInt(prefKeys::nCapitulo) == kHiveChapter) {
        buildHive();
    } else {
        buildOffice();
    }
}

}  // namespace

void registerGameScenes() {
    registerScene({sceneNames::MainMenu, buildMainMenu});
    registerScene({sceneNames::EscenaFinal, buildClosingScene});
    registerScene({sceneNames::Escena, buildStoredChapter});
    registerScene({sceneNames::Christmas, buildChristmas});
}

}  // namespace vant
