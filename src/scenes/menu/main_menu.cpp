/*
 * Builds the menu scene in one pass: managers, lobby, then the menu's components, which are linked
 * to each other before the pages that use them are added.
 */
#include "scenes/menu/main_menu.h"

#include "frontend/adverts/InstanceADS.h"
#include "frontend/menu/AjustesMenu.h"
#include "frontend/menu/LoadMenu.h"
#include "player/ui/UIEffects.h"
#include "scenes/kit/sound/playlists.h"
#include "scenes/kit/stage/long_lived.h"
#include "scenes/menu/menu_parts.h"

namespace vant {

void buildMainMenu() {
    const LongLivedManagers managers = addLongLivedManagers();
    setSoundtrack(Soundtrack::Menu);
    const Lobby lobby = addLobby();

    Object& rules = createObject("Menu");
    Object& screen = style::screen("MenuScreen", 0);
    // Holds references, one of them to the local lobby, so handlers that outlive this function
    // must bind to the components and not to this struct.
    const Menu menu{lobby, rules.add<LoadMenu>(), rules.add<AjustesMenu>(), rules.add<MenuPages>(), screen};
    screen.add<FadeGroup>();
    menu.loader.MenuScreen = screen.add<UIEffects>();
    menu.loader.GameSceneName = sceneNames::Escena;
    menu.settings.mLoad = menu.loader;
    menu.pages.camera = lobby.camera;

    managers.adverts->fallbackButton = addHomePage(menu);
    addLoadingScreen(menu.loader);
}

}  // namespace vant
