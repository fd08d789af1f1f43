#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

class LerpCamera;

/// Something on show in the lobby.
struct Exhibit {
    /// Where the camera looks at it from.
    Ref<Object> view;
    TexturePtr portrait;
};

/// What the main menu's pages need of the room behind them. The camera holds the other views.
struct Lobby {
    Ref<LerpCamera> camera;
    Ref<Object> homeView, missionsView, rewardsView;
    /// In the order of the collection's entries, and of the daily rewards.
    std::vector<Exhibit> collection, rewards;
};

Lobby addLobby();

}  // namespace vant
