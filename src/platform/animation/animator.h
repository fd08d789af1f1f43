#pragma once

#include <deque>
#include <optional>
#include <set>

#include "platform/animation/puppet.h"
#include "platform/animation/staged.h"

namespace vant {

/// Plays one of its states at a time and cross-fades between them. It starts in the first state added.
///
///     animator.addState("Shut");
///     animator.addState(Clip("Open", 1).turnTo("Leaf", {0, 95, 0}).atEnd("opened")).onTrigger("OpenDoor");
///     animator.addState("Wave", waveClip).onTrigger("hello").then("Idle");
///     animator.event("opened").add(door, &Door::setOpen);
///
/// While it is disabled it stands still and leaves its objects to physics or whoever else moves them.
class Animator : public Staged {
public:
    static constexpr float kUsualFade = 0.2f;

    struct Transition {
        std::string from;  ///< Empty for any state.
        std::string to;
        // Each condition that is given must hold.
        std::string trigger;
        std::function<bool(const Animator&)> when;
        bool atEnd = false;  ///< The clip has ended or, if it loops, come round.

        float fade = kUsualFade;
        /// Without this, a trigger for the state that is playing is used up and changes nothing.
        bool restarts = false;
    };

    class State {
    public:
        State(Animator& owner, std::string stateName, Clip stateClip);

        const std::string name;
        Event<> entered;

        /// Comes here from any state.
        State& onTrigger(std::string trigger, float fade = kUsualFade);
        /// Goes on to that state when the clip ends.
        State& then(std::string next, float fade = kUsualFade);
        State& atSpeed(float factor);
        /// A gait then follows the object's real speed over the ground, in place of any playback speed.
        State& pacedByMovement();
        /// Transitions wait until its clip has ended.
        State& uninterrupted();
        /// Adds an event to the clip.
        State& at(float seconds, std::string event);
        State& atEnd(std::string event) { return at(clip_.length(), std::move(event)); }
        const Clip& clip() const { return clip_; }

    private:
        friend class Animator;

        Animator& owner_;
        Clip clip_;
        Puppet::Binding binding_;
        float speed_ = 1;
        bool paced_ = false;
        bool uninterrupted_ = false;
    };

    Animator() : Staged(Phase::Animators) {}

    float speed = 1;
    /// Whether a travelling clip carries the object forward.
    bool rootMotion = false;

    State& addState(std::string name, Clip clip = {});
    /// Named after the clip.
    State& addState(const Clip& clip) { return addState(clip.name(), clip); }
    /// Transitions are tried in the order they were added, and one is taken in a frame.
    void addTransition(Transition transition) { transitions_.push_back(std::move(transition)); }
    bool hasState(std::string_view name) const;
    /// Throws when there is no such state.
    State& state(std::string_view name);
    Event<>& event(const std::string& name) { return events_[name]; }

    /// A trigger stays set until a transition uses it up or it is reset.
    void setTrigger(std::string_view name) { triggers_.emplace(name); }
    void resetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }
    bool isTriggerSet(std::string_view name) const { return triggers_.contains(name); }
    void setBool(std::string_view name, bool value) { setInteger(name, value); }
    bool boolean(std::string_view name) const { return integer(name) != 0; }
    void setInteger(std::string_view name, int value) { integers_[std::string(name)] = value; }
    /// 0 until it is set.
    int integer(std::string_view name) const;

    /// Goes to the state's start, or to that share of its clip. A missing state is an error and changes nothing.
    void play(std::string_view name, float fade = 0, float startShare = 0);
    /// Empty while it has no states.
    std::string_view stateName() const;
    bool isIn(std::string_view name) const { return stateName() == name; }
    /// Seconds into the state's clip.
    float stateTime() const { return playhead_.time; }
    bool hasStateEnded() const { return playhead_.ended; }

private:
    void onWake() override { bindNewStates(); }
    void onDisable() override { lastPlace_.reset(); }
    void advance(float seconds) override;

    void bindNewStates();
    State* findState(std::string_view name);
    void enter(State& next, float fade, float startShare);
    void takeTransition();
    bool isOpen(const Transition& transition) const;
    float playbackRate(float seconds);

    std::deque<State> states_;
    size_t boundStates_ = 0;
    std::vector<Transition> transitions_;
    std::set<std::string, std::less<>> triggers_;
    std::map<std::string, int, std::less<>> integers_;
    ClipEvents events_;
    Puppet puppet_;

    State* current_ = nullptr;
    Playhead playhead_;
    bool reachedEnd_ = false;
    float fadeLength_ = 0;
    float fadeTime_ = 0;
    std::optional<Vec3> lastPlace_;
    float groundSpeed_ = 0;
};

}  // namespace vant
