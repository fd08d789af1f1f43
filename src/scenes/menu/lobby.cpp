#include "scenes/menu/lobby.h"

#include "frontend/menu/LerpCamera.h"
#include "platform/renderer.h"
#include "scenes/kit/style/icons.h"

namespace vant {

Lobby addLobby() {
    Object& eye = createObject("MainCamera");
    eye.add<Camera>().isMain = true;
    Object& view = createObject("View");
    Lobby lobby{eye.add<LerpCamera>(), view, view, view};
    lobby.camera->posPartida = lobby.camera->posSettings = lobby.camera->posMascaras = view;
    lobby.collection.resize(7, {view, style::spriteOf(style::Icon::Star)});
    lobby.rewards.resize(7, {view, style::spriteOf(style::Icon::Gift)});
    return lobby;
}

}  // namespace vant
