/*
 * Runs a state machine over clips. In each step advance() binds new states, takes a transition if
 * one is open, moves the playhead, poses the puppet and raises the events that were passed.
 * Transitions name their states, so they can be added before the states exist, whereas current_
 * points into a deque, whose elements stay put when more are added at the end.
 */
#include "platform/animation/animator.h"

namespace vant {
namespace {

constexpr float kSlowestPace = 0.5f;
// Caps the measured speed, so that a sudden jump in position cannot make the legs race.
constexpr float kFastestPace = 2.4f;
constexpr float kPaceResponse = 10;  // A second.

}  // namespace

Animator::State::State(Animator& owner, std::string stateName, Clip stateClip)
    : name(std::move(stateName)), owner_(owner), clip_(std::move(stateClip)) {}

Animator::State& Animator::State::onTrigger(std::string trigger, float fade) {
    owner_.addTransition({.to = name, .trigger = std::move(trigger), .fade = fade});
    return *this;
}

Animator::State& Animator::State::then(std::string next, float fade) {
    owner_.addTransition({.from = name, .to = std::move(next), .atEnd = true, .fade = fade});
    return *this;
}

Animator::State& Animator::State::atSpeed(float factor) {
    speed_ = factor;
    return *this;
}

Animator::State& Animator::State::pacedByMovement() {
    // A clip without a travel speed stays unpaced, since playbackRate() divides by that speed.
    paced_ = clip_.travelSpeed() > 0;
    return *this;
}

Animator::State& Animator::State::uninterrupted() {
    uninterrupted_ = true;
    return *this;
}

Animator::State& Animator::State::at(float seconds, std::string event) {
    clip_.at(seconds, std::move(event));
    return *this;
}

Animator::State& Animator::addState(std::string name, Clip clip) {
    if (hasState(name)) logError("The animator of '{}' already has a state '{}'", object().path(), name);
    return states_.emplace_back(*this, std::move(name), std::move(clip));
}

bool Animator::hasState(std::string_view name) const {
    return std::ranges::find(states_, name, &State::name) != states_.end();
}

Animator::State& Animator::state(std::string_view name) {
    const auto found = std::ranges::find(states_, name, &State::name);
    if (found != states_.end()) return *found;
    throw std::out_of_range(fmt::format("The animator of '{}' has no state '{}'", object().path(), name));
}

Animator::State* Animator::findState(std::string_view name) {
    State* found = nullptr;
    guarded(this, [&] { found = &state(name); });
    return found;
}

int Animator::integer(std::string_view name) const {
    const auto found = integers_.find(name);
    return found == integers_.end() ? 0 : found->second;
}

// Before the first step there is no current state, so this answers with the one that advance()
// will enter.
std::string_view Animator::stateName() const {
    if (current_) return current_->name;
    return states_.empty() ? std::string_view() : states_.front().name;
}

void Animator::play(std::string_view name, float fade, float startShare) {
    if (State* next = findState(name)) enter(*next, fade, startShare);
}

void Animator::bindNewStates() {
    for (; boundStates_ < states_.size(); ++boundStates_) {
        State& state = states_[boundStates_];
        state.binding_ = puppet_.bind(state.clip_, object());
    }
}

// Raises entered last, when the new state is fully set up, so a listener can call play() without
// its choice being overwritten here. A startShare of 0.5 in a clip of 2 seconds starts at 1
// second.
void Animator::enter(State& next, float fade, float startShare) {
    current_ = &next;
    playhead_ = {.time = startShare * next.clip_.length()};
    reachedEnd_ = false;
    fadeLength_ = fade;
    fadeTime_ = 0;
    if (fade > 0) puppet_.freeze();
    next.entered();
}

bool Animator::isOpen(const Transition& transition) const {
    if (transition.atEnd && !reachedEnd_) return false;
    if (!transition.trigger.empty() && !triggers_.contains(transition.trigger)) return false;
    if (!transition.from.empty() && transition.from != current_->name) return false;
    return !transition.when || transition.when(*this);
}

void Animator::takeTransition() {
    if (current_->uninterrupted_ && !reachedEnd_) return;
    for (const Transition& transition : transitions_) {
        if (!isOpen(transition)) continue;
        // Comes before the test for the same state, so a trigger for the state that is playing is
        // spent and does not linger to fire later.
        triggers_.erase(transition.trigger);
        if (transition.to == current_->name && !transition.restarts) continue;
        play(transition.to, transition.fade);
        return;
    }
}

// For a paced state, compares the object's speed with the clip's own. A clip made for 1.5 m/s on
// an object moving steadily at 3 m/s settles at a rate of 2; standing still settles at 0.5. Root
// motion is excluded because there the rate itself moves the object. Forgetting lastPlace_ makes
// pacing start again from the natural speed.
float Animator::playbackRate(float seconds) {
    if (!current_->paced_ || rootMotion) {
        lastPlace_.reset();
        return speed * current_->speed_;
    }
    const float natural = current_->clip_.travelSpeed() * object().scale().z;
    const Vec3 place = flat(object().position());
    if (!lastPlace_) {
        groundSpeed_ = natural;
    } else if (seconds > 0) {
        const float measured = std::min(distance(place, *lastPlace_) / seconds, natural * kFastestPace);
        groundSpeed_ = lerp(groundSpeed_, measured, kPaceResponse * seconds);
    }
    lastPlace_ = place;
    return speed == 0 || natural <= 0 ? 0 : std::max(groundSpeed_ / natural, kSlowestPace);
}

void Animator::advance(float seconds) {
    if (states_.empty()) return;
    bindNewStates();
    if (!current_) enter(states_.front(), 0, 0);
    takeTransition();
    // A condition or an entered listener may have added states during the transition, and the
    // current one needs its binding before it is posed.
    bindNewStates();

    const State& state = *current_;
    const float step = seconds * playbackRate(seconds);
    const float before = playhead_.time;
    const std::vector<std::string> passed = playhead_.advance(state.clip_, step);
    // The second half notices a loop coming round: from 0.9 a step of 0.2 passes the end of a clip
    // of 1 second. Requiring a positive step keeps a paused clip from counting. takeTransition()
    // reads the result in the next step.
    reachedEnd_ = playhead_.ended || (step > 0 && before + step >= state.clip_.length());
    fadeTime_ += seconds;

    const float weight = fadeTime_ < fadeLength_ ? eased(Ease::InOut, fadeTime_ / fadeLength_) : 1;
    puppet_.poseAll(state.clip_, state.binding_, playhead_.time, weight);
    if (rootMotion && !playhead_.ended) object().translate(object().forward() * (state.clip_.travelSpeed() * step));
    events_.raise(passed);
}

}  // namespace vant
