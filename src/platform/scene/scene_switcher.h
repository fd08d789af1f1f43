#pragma once

#include <future>
#include <optional>

#include "platform/scene_loading.h"

namespace vant {

/// Knows the scenes by name, and swaps one for another between frames.
class SceneSwitcher {
public:
    std::vector<SceneDefinition> catalog;
    std::string currentName;
    double loadedAt = 0;
    Event<const std::string&> loaded;

    SceneLoad request(std::string_view name, bool inBackground);
    float progressOf(uint64_t load) const;
    /// Does this frame's share of the pending load.
    void advance();

private:
    struct Pending {
        SceneDefinition scene;
        size_t framesNeeded = 0;
        size_t framesSpent = 0;
        std::vector<std::future<void>> preparations;
        size_t prepared = 0;
    };

    void replaceScene(const SceneDefinition& scene);

    std::optional<Pending> pending_;
    uint64_t requests_ = 0;
};

SceneSwitcher& sceneLoader();

}  // namespace vant
