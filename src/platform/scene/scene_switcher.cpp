#include "platform/scene/scene_switcher.h"

#include "platform/scene.h"
#include "platform/scene/scene_tree.h"
#include "platform/scheduler/clock.h"
#include "platform/world.h"

namespace vant {
namespace {

constexpr float kProgressWhenReady = 0.9f;
/// Even a load with nothing to prepare lasts long enough for a loading screen to be seen rather than flash.
constexpr size_t kFewestBackgroundFrames = 24;

const SceneDefinition* findScene(std::string_view name) {
    const auto& catalog = sceneLoader().catalog;
    const auto found = std::ranges::find(catalog, name, &SceneDefinition::name);
    return found == catalog.end() ? nullptr : &*found;
}

void attempt(const SceneDefinition& scene, const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        logError("Scene '{}' could not be built: {}", scene.name, failure.what());
    }
}

}  // namespace

size_t SceneSwitcher::Pending::framesNeeded() const {
    // The frames that only show the loading screen come first, so that it is up before the slow ones.
    return inBackground ? kFewestBackgroundFrames + scene.preparations.size() : 0;
}

SceneLoad SceneSwitcher::request(std::string_view name, bool inBackground) {
    SceneLoad load;
    const SceneDefinition* scene = findScene(name);
    if (!scene) {
        logError("There is no scene named '{}'", name);
        return load;
    }
    pending_ = Pending{*scene, inBackground};
    load.id_ = ++requests_;
    return load;
}

float SceneSwitcher::progressOf(uint64_t load) const {
    if (!pending_ || load != requests_) return 1;
    return kProgressWhenReady * inverseLerp(0, float(pending_->framesNeeded()), float(pending_->framesSpent));
}

void SceneSwitcher::advance() {
    if (!pending_) return;
    const SceneDefinition& scene = pending_->scene;
    if (pending_->framesSpent < pending_->framesNeeded()) {
        if (++pending_->framesSpent > kFewestBackgroundFrames) attempt(scene, scene.preparations[pending_->prepared++]);
        return;
    }
    while (pending_->prepared < scene.preparations.size()) attempt(scene, scene.preparations[pending_->prepared++]);
    replaceScene(std::exchange(pending_, std::nullopt)->scene);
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
