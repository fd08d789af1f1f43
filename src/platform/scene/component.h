#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/guard.h"
#include "platform/scene/layer_mask.h"
#include "platform/scene/ref.h"
#include "platform/scheduler/routine.h"

namespace vant {

class Collider;
class Collider2D;
class Object;
class PlatformComponent;
struct Collision;
struct ControllerHit;

/// A piece of behaviour on an object. Derive from it and override the hooks that matter.
class Component : public Referent {
public:
    /// Reads and assigns like a bool, and runs the enable and disable hooks when it changes.
    class Switch {
    public:
        explicit Switch(Component& owner) : owner_(owner) {}
        Switch(const Switch&) = delete;
        Switch& operator=(const Switch& other) { return *this = other.on_; }
        Switch& operator=(bool on);
        operator bool() const { return on_; }

    private:
        Component& owner_;
        bool on_ = true;
    };

    Switch enabled{*this};

    virtual ~Component() = default;

    /// Not available in a constructor.
    Object& object() const { return *object_; }
    bool isAwake() const { return life_ == Life::Awake; }
    /// Awake, enabled and on an active object.
    bool isRunning() const { return running_; }
    bool isBeingDestroyed() const;

    // Routines. One runs at once up to its first wait, and ends when this component is destroyed or its object
    // deactivated. Stopping by name stops all that were started by that name on this component.

    RoutineHandle start(Routine routine) { return start({}, std::move(routine)); }
    RoutineHandle start(std::string name, Routine routine);
    void stopRoutines(std::string_view name);
    void stopRoutine(RoutineHandle routine);
    void stopAllRoutines();

    // Delayed and repeating calls, in scaled seconds. They stack, go on while the component is disabled or inactive,
    // and end with it. The name is what cancels them.

    void callLater(std::string name, float delay, std::function<void()> call);
    void callRepeating(std::string name, float firstDelay, float period, std::function<void()> call);
    template <class Self, class Result>
    void callLater(std::string name, float delay, Result (Self::*method)()) {
        callLater(std::move(name), delay, bound(method));
    }
    template <class Self, class Result>
    void callRepeating(std::string name, float firstDelay, float period, Result (Self::*method)()) {
        callRepeating(std::move(name), firstDelay, period, bound(method));
    }
    void cancelCalls(std::string_view name);
    void cancelAllCalls();
    bool isCallPending(std::string_view name) const;

    // What the platform reports to every component of an object, disabled ones too.

    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    /// The object's character controller has bumped into something while moving.
    virtual void onControllerHit(const ControllerHit&) {}
    virtual void onTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void onTriggerExit2D(Collider2D& /*other*/) {}
    /// The object's renderer has come into the view of a camera, or left the view of all.
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    virtual void onAppFocus(bool /*focused*/) {}
    virtual void onAppQuit() {}

protected:
    Component() = default;

    /// Once, when its object is first active, even if the component is disabled.
    virtual void onWake() {}
    virtual void onEnable() {}
    /// Once, before its first physics step or frame.
    virtual void onFirstFrame() {}
    virtual void onDisable() {}
    /// Only for a component that has woken.
    virtual void onDestroy() {}

private:
    friend class Object;
    friend class PlatformComponent;
    friend class SceneTree;

    enum class Life : uint8_t { BeingWired, Asleep, Waking, Awake, Ended };

    // Reaching one of these bodies shows that the class has no such hook, so it is not called again.
    virtual void onPhysicsStep() { lacksHook_ = true; }
    virtual void onFrame() { lacksHook_ = true; }
    virtual void onLateFrame() { lacksHook_ = true; }

    PlatformComponent* asAwakePlatformComponent();

    template <class Self, class Result>
    std::function<void()> bound(Result (Self::*method)()) {
        static_assert(!std::is_same_v<Result, Routine>, "a routine has to be started: pass a lambda that starts it");
        return [self = static_cast<Self*>(this), method] { (self->*method)(); };
    }

    Object* object_ = nullptr;
    uint64_t serial_ = 0;  ///< The order in which components were added.
    Life life_ = Life::Asleep;
    bool isPlatform_ = false;
    bool running_ = false;
    bool hadFirstFrame_ = false;
    bool doomed_ = false;
    bool lacksHook_ = false;
    bool startedRoutines_ = false;
};

/// A component of the platform (a collider, a renderer, a label). These wake before the game's components that were
/// built with them and end after them, so that the game's hooks can always use them.
class PlatformComponent : public Component {
protected:
    PlatformComponent() { isPlatform_ = true; }

private:
    friend class Object;
    friend class SceneTree;

    /// The world pose has changed since somebody last read it. Take note here and read it later, not in this call.
    virtual void onMoved() {}
    virtual void onLayerChanged() {}
    /// The object or one of its ancestors has a new parent.
    virtual void onReparented() {}
};

inline PlatformComponent* Component::asAwakePlatformComponent() {
    return isPlatform_ && isAwake() ? static_cast<PlatformComponent*>(this) : nullptr;
}

}  // namespace vant
