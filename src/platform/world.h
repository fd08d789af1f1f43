#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/random.h"

namespace vant {

/// The moments at which systems get their turn. The first group is one frame, in order.
enum class Phase {
    Input,
    PointerEvents,
    Services,
    // A finished scene load, then first-frame hooks.
    Physics,  ///< Once per physics step, after the components' own hooks.
    // Per-frame hooks, then delayed calls and routines.
    Agents,
    Animators,
    Cutscenes,
    Tweens,
    Constraints,
    Particles,
    // Late hooks.
    CameraRig,
    Sound,
    Visibility,
    Draw,
    // Routines waiting for the end of the frame, then destruction.

    BetweenScenes,  ///< The old scene is gone and the new one is not built yet.
    FocusLost,
    Quit,
};

/// State that lives as long as the world, such as the physics simulation. Nothing else may be global, so that each
/// test starts clean.
class System {
public:
    virtual ~System() = default;
    virtual void run(Phase) {}
};

enum class DeviceKind { Desktop, Phone, PcStore, Chromebook };

struct WorldOptions {
    /// Where everything that the game stores is kept.
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    DeviceKind device = DeviceKind::Desktop;
    /// Hosts, links and identifiers by name, as given on the command line or in the environment.
    std::map<std::string, std::string, std::less<>> settings;
};

/// The running game: the scene, the time and the systems. There is one at a time, and it needs no window or speaker.
class World {
public:
    explicit World(WorldOptions worldOptions);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const WorldOptions options;
    Random random;

    /// Plays one frame that covers this many real seconds.
    void step(float seconds);
    /// Plays one frame at the frame-rate target.
    void step();

    /// Scaled seconds that have passed since the last physics step and that the next one will cover.
    float unsimulatedSeconds() const { return float(unsimulatedSeconds_); }

    void setFocused(bool focused);
    bool isFocused() const { return focused_; }
    void requestQuit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }

    /// The system of that class, made on first use. Systems outlive all objects and go in reverse order of making.
    template <class T>
    T& system() {
        static const size_t index = newSystemIndex();
        if (index >= systemsByIndex_.size() || !systemsByIndex_[index]) install(index, std::make_unique<T>());
        return static_cast<T&>(*systemsByIndex_[index]);
    }
    void runSystems(Phase phase);

    struct Core;
    Core& core() { return *core_; }

private:
    static size_t newSystemIndex();
    void install(size_t index, std::unique_ptr<System> system);
    void stepPhysics();

    std::unique_ptr<Core> core_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<System*> systemsByIndex_;
    double unsimulatedSeconds_ = 0;
    bool focused_ = true;
    bool quitRequested_ = false;
};

World& world();

}  // namespace vant
