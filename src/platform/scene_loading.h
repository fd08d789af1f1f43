#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/event.h"

namespace vant {

/// Slow work that fills a cache. It runs on a thread of its own, so it must leave the world alone.
using Preparation = std::function<void()>;

struct SceneDefinition {
    std::string name;
    /// Creates and wires the scene's objects. They wake when it returns.
    std::function<void()> build;
    /// Asked when the load is. They all start at once, and are done before the build.
    std::function<std::vector<Preparation>()> preparations;
};

void registerScene(SceneDefinition scene);
bool isSceneRegistered(std::string_view name);
std::vector<std::string> registeredSceneNames();

/// Replaces the scene at the start of the next frame. An unknown name is a logged error and changes nothing.
void loadScene(std::string_view name);

/// Follows a load that takes several frames.
class SceneLoad {
public:
    /// Rises to 0.9 while the old scene still plays, and is 1 once the new one has replaced it.
    float progress() const;
    /// Also true for a load that failed or that a later one has superseded.
    bool isDone() const;

private:
    friend class SceneSwitcher;

    uint64_t id_ = 0;
};

SceneLoad loadSceneInBackground(std::string_view name);

/// Empty before the first scene.
const std::string& currentSceneName();
/// Scaled seconds since the current scene was built.
float timeInScene();
/// Raised with the scene's name, after its components have woken and before their first frame.
Event<const std::string&>& sceneLoaded();

}  // namespace vant
