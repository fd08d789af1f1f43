/*
 * Swaps one scene for another over one or more calls to advance. A request stores the pending
 * scene and starts its preparations on other threads. Each advance then spends a frame and
 * collects a share of that work, until the old scene is destroyed and the new one built. There is
 * room for one pending load, so a later request takes the place of an earlier one.
 */
#include "platform/scene/scene_switcher.h"

#include "platform/scene.h"
#include "platform/scene/scene_tree.h"
#include "platform/scheduler/clock.h"
#include "platform/world.h"

namespace vant {
namespace {

constexpr float kProgressWhenReady = 0.9f;
/// Long enough for a loading screen to be seen rather than flash. Always as many, so that a run repeats exactly.
constexpr size_t kBackgroundFrames = 24;

const SceneDefinition* findScene(std::string_view name) {
    const auto& catalog = sceneLoader().catalog;
    const auto found = std::ranges::find(catalog, name, &SceneDefinition::name);
    return found == catalog.end() ? nullptr : &*found;
}

// Logs a standard exception and lets the load go on: a failed preparation still leads to the
// build, and a failed build still ends with loaded being raised.
void attempt(const SceneDefinition& scene, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        logError("Scene '{}' could not be built: {}", scene.name, failure.what());
    }
}

}  // namespace

SceneLoad SceneSwitcher::request(std::string_view name, bool inBackground) {
    SceneLoad load;
    const SceneDefinition* scene = findScene(name);
    if (!scene) {
        logError("There is no scene named '{}'", name);
        return load;
    }
    // The definition is copied, so later changes to the catalog do not reach this load.
    // Overwriting an unfinished load destroys its futures, which wait for their running work, so
    // this line can block.
    pending_ = Pending{*scene, inBackground ? kBackgroundFrames : 0};
    for (Preparation& work : scene->preparations ? scene->preparations() : std::vector<Preparation>()) {
        pending_->preparations.push_back(std::async(std::launch::async, std::move(work)));
    }
    load.id_ = ++requests_;
    return load;
}

float SceneSwitcher::progressOf(uint64_t load) const {
    // A number other than the latest counts as finished, which covers superseded loads and the 0
    // of a failed request.
    if (!pending_ || load != requests_) return 1;
    return kProgressWhenReady * inverseLerp(0, float(pending_->framesNeeded), float(pending_->framesSpent));
}

void SceneSwitcher::advance() {
    if (!pending_) return;
    Pending& load = *pending_;
    // Tested before the frame is counted, so a background load is replaced on its 25th call, after
    // 24 counted frames. A foreground load needs none and is replaced on the first.
    const bool isReady = load.framesSpent == load.framesNeeded;
    if (!isReady) ++load.framesSpent;
    // The second half of the frames waits for its share of the work, so that the progress is never far ahead of it.
    const float share = isReady ? 1 : inverseLerp(0.5f, 1, float(load.framesSpent) / float(load.framesNeeded));
    while (load.prepared < size_t(share * float(load.preparations.size()))) {
        // The index moves on before get can throw, so a failed preparation is not asked twice.
        attempt(load.scene, [&] { load.preparations[load.prepared++].get(); });
    }
    // Emptying pending_ first means that a load requested during the build or by a hook is kept
    // for the next call.
    if (isReady) replaceScene(std::exchange(pending_, std::nullopt)->scene);
}

void SceneSwitcher::replaceScene(const SceneDefinition& scene) {
    sceneTree().destroyScene();
    world().runSystems(Phase::BetweenScenes);
    currentName = scene.name;
    loadedAt = worldClock().scaled;
    {
        const Wiring wiring;
        attempt(scene, scene.build);
    }
    loaded(currentName);
}

void registerScene(SceneDefinition scene) {
    // Registering a known name again replaces the old definition and moves it to the end of the
    // list.
    std::erase_if(sceneLoader().catalog, [&](const SceneDefinition& known) { return known.name == scene.name; });
    sceneLoader().catalog.push_back(std::move(scene));
}

bool isSceneRegistered(std::string_view name) { return findScene(name) != nullptr; }

std::vector<std::string> registeredSceneNames() {
    std::vector<std::string> names;
    for (const SceneDefinition& scene : sceneLoader().catalog) names.push_back(scene.name);
    return names;
}

void loadScene(std::string_view name) { sceneLoader().request(name, false); }

SceneLoad loadSceneInBackground(std::string_view name) { return sceneLoader().request(name, true); }

float SceneLoad::progress() const { return sceneLoader().progressOf(id_); }

bool SceneLoad::isDone() const { return progress() == 1; }

const std::string& currentSceneName() { return sceneLoader().currentName; }

float timeInScene() { return float(worldClock().scaled - sceneLoader().loadedAt); }

Event<const std::string&>& sceneLoaded() { return sceneLoader().loaded; }

}  // namespace vant
