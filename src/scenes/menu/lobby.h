#pragma once

#include "platform/scene.h"

namespace vant {

class Camera;
class LerpCamera;
class Level;

/// Something on show in the lobby.
struct Exhibit {
    /// Where the camera looks at it from.
    Ref<Object> view;
    /// Switched off. Its target holds a picture of the exhibit once it has been told to render.
    Ref<Camera> portraitCamera;
};

/// What the main menu's pages need of the room behind them. The camera holds the other views.
struct Lobby {
    Ref<LerpCamera> camera;
    Ref<Object> homeView, missionsView, rewardsView;
    /// In the order of the collection's entries, and of the daily rewards.
    std::vector<Exhibit> collection, rewards;
};

Lobby addLobby();

// Its parts.

void addExhibits(const Level& level, Lobby& lobby);
void addPeople(Level& level, Object& viewer);

}  // namespace vant
