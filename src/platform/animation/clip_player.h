#pragma once

#include <deque>

#include "platform/animation/puppet.h"
#include "platform/animation/staged.h"

namespace vant {

/// Plays one of its clips at a time, by name, and leaves things as the clip ends.
class ClipPlayer : public Staged {
public:
    ClipPlayer() : Staged(Phase::Animators) {}

    /// Starts the first clip whenever it is enabled.
    bool playOnEnable = false;

    ClipPlayer& add(Clip clip);
    Event<>& event(const std::string& name) { return events_[name]; }

    /// From the clip's start, or with a negative speed backwards from its end. A missing clip is an error.
    void play(std::string_view name, float speed = 1);
    /// The first clip.
    void play();
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    bool isPlaying(std::string_view name) const { return playing_ && clipName() == name; }

    // These are about the clip that was played last.
    std::string_view clipName() const;
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float time() const { return playhead_.time; }
    void setTime(float seconds) { playhead_ = {.time = seconds}; }

private:
    struct Entry {
        Clip clip;
        Puppet::Binding binding;
    };

    void onWake() override { bindNewClips(); }
    void onEnable() override;
    void advance(float seconds) override;
    void bindNewClips();

    std::deque<Entry> clips_;
    size_t boundClips_ = 0;
    ClipEvents events_;
    Puppet puppet_;
    const Entry* current_ = nullptr;
    Playhead playhead_;
    float speed_ = 1;
    bool playing_ = false;
};

}  // namespace vant
