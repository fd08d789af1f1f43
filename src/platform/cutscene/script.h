#pragma once

#include <optional>

#include "platform/animation/clip.h"
#include "platform/scene.h"

namespace vant {

class VirtualCamera;

/// A place in a cutscene: a point in the world, or one that goes with an object, given in the object's own axes.
struct Spot {
    Spot() = default;
    Spot(float x, float y, float z) : Spot(Vec3(x, y, z)) {}
    Spot(Vec3 point) : offset_(point), given_(true) {}
    Spot(Object& object, Vec3 offset = {}) : Spot(Ref(object), offset) {}
    Spot(Ref<Object> object, Vec3 offset = {}) : object_(object), offset_(offset), given_(true), follows_(true) {}

    explicit operator bool() const { return given_; }
    Vec3 position() const;

private:
    Ref<Object> object_;
    Vec3 offset_;
    bool given_ = false;
    bool follows_ = false;
};

/// One camera set-up. It lasts until the next one, and what is left out stays as it starts.
struct Shot {
    Spot from;
    Spot via;
    Spot to;
    Spot lookAt;
    Spot panTo;  ///< What it looks at by the end.
    float fieldOfView = 50;
    std::optional<float> zoomTo;
    float roll = 0;
    float shake = 0.15f;  ///< The amplitude of its camera noise.
    float blend = 0;      ///< Seconds from the view before; 0 cuts.
    Ease ease = Ease::InOut;
};

/// What happens in a cutscene and when, in seconds from its start. Things due at one moment keep the order written.
///
///     player.cutscene = Cutscene(9)
///         .shot(0, {.from = {2, 1.6f, 0}, .to = {2, 1.6f, 3}, .lookAt = {guard, {0, 1.6f, 0}}})
///         .walk(0, 4, guard, {door, {4, 0, 5}, desk}, "walk", "idle")
///         .sound(3.5f, "Creak", door)
///         .shot(4, {.from = {guard, {0, 1.7f, 1.2f}}, .lookAt = {guard, {0, 1.7f, 0}}, .zoomTo = 30})
///         .act(4.5f, guard, "point")
///         .signal(7.5f, director, &Director::finish);
class Cutscene {
public:
    /// The name of the camera track, which is what a camera rig is bound to.
    static constexpr std::string_view kCameraTrack = "Camera Track";

    /// Something that happens at a moment or over a stretch of time.
    struct Cue {
        float from = 0;
        float to = 0;
        std::function<void()> begin;
        std::function<void(float share)> update;
        /// Runs at `to`, or when the cutscene is stopped before.
        std::function<void()> end;
        /// Runs when the cutscene is stopped before its end, however long ago the cue began.
        std::function<void()> interrupt;
    };
    struct CameraCue {
        float at = 0;
        Shot shot;
        Ref<VirtualCamera> camera;  ///< When set, it is shown and only the shot's blend counts.
    };

    explicit Cutscene(float seconds = 0) : length_(seconds) {}

    // The camera.
    Cutscene& shot(float at, Shot shot);
    Cutscene& camera(float at, Ref<VirtualCamera> camera, float blend = 0);
    /// The last shot stays after the end, until the player is stopped.
    Cutscene& holdLastShot();

    // Actors.
    Cutscene& place(float at, Ref<Object> actor, Spot spot, float yaw);
    /// Through the points at an even speed, facing the way it goes. With one point it starts from where it stands.
    Cutscene& move(float from, float to, Ref<Object> actor, std::vector<Spot> points, Ease ease = Ease::Linear);
    /// The same without turning.
    Cutscene& slide(float from, float to, Ref<Object> actor, std::vector<Spot> points, Ease ease = Ease::InOut);
    /// Moves in one animator state and arrives in another.
    Cutscene& walk(float from, float to, Ref<Object> actor, std::vector<Spot> points, std::string gait = "walk",
                   std::string arrival = "idle");
    /// Turns about the vertical.
    Cutscene& face(float at, Ref<Object> actor, Spot target, float seconds = 0.5f);
    /// Plays a state of the animator on or below the actor.
    Cutscene& act(float at, Ref<Object> actor, std::string state, float fade = 0.25f);
    /// Plays a clip, without its events, on an object that needs no animator.
    Cutscene& animate(float at, Ref<Object> target, Clip clip);

    // Activation.
    Cutscene& show(float at, Ref<Object> object);
    Cutscene& hide(float at, Ref<Object> object);
    /// Hides it again also when the cutscene is stopped meanwhile.
    Cutscene& showDuring(float from, float to, Ref<Object> object);

    /// A sound group, at an object or else everywhere. Unless it loops, it fades when the cutscene is cut short.
    Cutscene& sound(float at, std::string group, Ref<Object> source = {});

    /// Takes whatever Event::add takes: a lambda, or a target, its operation and arguments.
    template <class... Listener>
    Cutscene& signal(float at, Listener&&... listener) {
        Event<> event;
        event.add(std::forward<Listener>(listener)...);
        return add({.from = at, .to = at, .begin = std::move(event)});
    }
    /// Calls `update` in every frame of the stretch with the share that has passed, last with exactly 1.
    Cutscene& during(float from, float to, std::function<void(float share)> update);
    Cutscene& add(Cue cue);

    /// As given, or up to the end of the last cue if that is later.
    float length() const { return length_; }
    bool holdsLastShot() const { return holdsLastShot_; }
    /// Both in order of time.
    const std::vector<Cue>& cues() const { return cues_; }
    const std::vector<CameraCue>& cameraCues() const { return cameraCues_; }

private:
    Cutscene& add(CameraCue cue);
    Cutscene& travel(float from, float to, Ref<Object> actor, std::vector<Spot> points, Ease ease, bool turns);

    float length_;
    bool holdsLastShot_ = false;
    std::vector<Cue> cues_;
    std::vector<CameraCue> cameraCues_;
};

}  // namespace vant
