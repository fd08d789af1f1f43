#pragma once

// The pieces that buildMainMenu puts together.

#include "scenes/kit/style/naming.h"
#include "scenes/menu/MenuPages.h"
#include "scenes/menu/lobby.h"

namespace vant {

class AjustesMenu;
class LoadMenu;
class UIEffects;

struct Menu {
    const Lobby& lobby;
    LoadMenu& loader;
    AjustesMenu& settings;
    MenuPages& pages;
    /// What the pages are children of.
    Object& screen;
};

MenuPage& addChaptersPage(const Menu& menu);
MenuPage& addMissionsPage(const Menu& menu);
MenuPage& addSettingsPage(const Menu& menu);
MenuPage& addCollectionPage(const Menu& menu);
MenuPage& addRewardsPage(const Menu& menu);
/// Adds the other pages too, each behind its button. Gives the button that has the focus at the start.
Button& addHomePage(const Menu& menu);
void addLoadingScreen(LoadMenu& loader);

/// A page with the lobby showing beside or above it.
struct Sheet {
    MenuPage& page;
    UIEffects& fader;
    /// A column.
    Object& body;
};

/// Down the left side of the screen.
Sheet addSideSheet(const Menu& menu, std::string name, Ref<Object> view, float width);
/// Along the bottom of the screen.
Sheet addBottomSheet(const Menu& menu, std::string name, Ref<Object> view, float height);
/// A row with the way back and a title, to which more may be added.
Object& addHeader(const Menu& menu, const Sheet& sheet, const std::string& title);

/// A wide button with a picture, a title and a few words.
struct Entry {
    Button& button;
    Label& summary;
};
Entry addEntry(Object& parent, std::string name, style::Icon icon, const std::string& title,
               const std::string& summary);

/// An upright button that shows an exhibit and sends the camera to it. Its own Picture takes a tint, its first child is
/// its label and its second the exhibit's picture.
Button& addTile(const Menu& menu, Object& parent, const std::string& title, const Exhibit& exhibit, Vec2 size);

}  // namespace vant
