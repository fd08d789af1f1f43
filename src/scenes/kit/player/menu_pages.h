#pragma once

// The two tabs of the in-game menu, and the buttons that they share.

#include "player/menu/TarnMenuButton.h"
#include "player/menu/TarniGameMenu.h"
#include "scenes/kit/player/player_kit.h"

namespace vant {

TarnMenuButton& addMenuButton(Object& parent, const std::string& text);
void addNotesPage(Object& body, TarniGameMenu& menu);
void addSystemPage(Object& body, TarniGameMenu& menu, const PlayerKit& kit);

}  // namespace vant
