/*
 * Builds the time-ordered lists of cues that a player runs. The builder methods mostly turn an
 * action into closures and pass them to one of the two add overloads, which sort them in and
 * stretch the length. Nothing touches the scene until a cue fires, so actors and spots are read at
 * that moment. Copies of a cutscene share the state that closures hold by shared pointer, so it
 * must be set anew in a showing or be meant to last.
 */
#include "platform/cutscene/script.h"

#include "platform/animation/animator.h"
#include "platform/animation/spline.h"
#include "platform/audio/mixer.h"
#include "platform/cutscene/camera_rig.h"

namespace vant {
namespace {

constexpr float kSoundFadeSeconds = 0.4f;

constexpr float kTurnResponse = 9;  // A second.

}  // namespace

// Computed at the call, so a spot on an object gives where that object is now. The object has to
// exist still.
Vec3 Spot::position() const { return follows_ ? object_->position() + object_->directionToWorld(offset_) : offset_; }

Cutscene& Cutscene::add(Cue cue) {
    // A cue that would end before it starts becomes a moment: 4 to 2 turns into 4 to 4.
    cue.to = std::max(cue.from, cue.to);
    length_ = std::max(length_, cue.to);
    // upper_bound puts the cue behind those with the same start, which keeps the order written. It
    // reads cue.from, so it comes before the move.
    const auto place = std::ranges::upper_bound(cues_, cue.from, {}, &Cue::from);
    cues_.insert(place, std::move(cue));
    return *this;
}

Cutscene& Cutscene::add(CameraCue cue) {
    // A shot stretches the length just to its own start. Time for the last one has to come from
    // the constructor's seconds or from other cues.
    length_ = std::max(length_, cue.at);
    cameraCues_.insert(std::ranges::upper_bound(cameraCues_, cue.at, {}, &CameraCue::at), cue);
    return *this;
}

Cutscene& Cutscene::shot(float at, Shot shot) { return add(CameraCue{at, shot}); }

Cutscene& Cutscene::camera(float at, Ref<VirtualCamera> camera, float blend) {
    // The player tells this kind of cue from a shot by its camera being set, so the reference must
    // not be empty.
    return add(CameraCue{at, {.blend = blend}, *camera});
}

Cutscene& Cutscene::holdLastShot() {
    holdsLastShot_ = true;
    return *this;
}

Cutscene& Cutscene::place(float at, Ref<Object> actor, Spot spot, float yaw) {
    return signal(at, [=] { actor->setPose({spot.position(), euler(0, yaw, 0)}); });
}

Cutscene& Cutscene::move(float from, float to, Ref<Object> actor, std::vector<Spot> points, Ease ease) {
    return travel(from, to, actor, std::move(points), ease, true);
}

Cutscene& Cutscene::slide(float from, float to, Ref<Object> actor, std::vector<Spot> points, Ease ease) {
    return travel(from, to, actor, std::move(points), ease, false);
}

Cutscene& Cutscene::travel(float from, float to, Ref<Object> actor, std::vector<Spot> points, Ease ease, bool turns) {
    // Shared, because begin lays the line and update follows it, and each closure has its own copy
    // of what it captures.
    const auto line = std::make_shared<Spline>();
    const auto lay = [=] {
        std::vector<Vec3> places;
        // Laid when the cue begins, so a lone point starts from where the actor stands then.
        // Objects that move later do not bend the line.
        if (points.size() < 2) places.push_back(actor->position());
        for (const Spot& point : points) places.push_back(point.position());
        *line = Spline(places);
    };
    const auto follow = [=](float share) {
        const float along = eased(ease, share);
        actor->setPosition(line->at(along));
        const Vec3 heading = normalized(flat(line->directionAt(along)));
        // Without a heading there is no direction to face, so the rotation stays as it is.
        if (!turns || heading == Vec3(0)) return;
        // Turns by a part of the angle that remains: at 60 frames a second 9 / 60, or 0.15 of it
        // per frame.
        actor->setRotation(slerp(actor->rotation(), lookRotation(heading), kTurnResponse * frameTime()));
    };
    return add({.from = from, .to = to, .begin = lay, .update = follow});
}

Cutscene& Cutscene::walk(float from, float to, Ref<Object> actor, std::vector<Spot> points, std::string gait,
                         std::string arrival) {
    // Before the arrival cue begins, the player brings open cues up to its time, so the move has
    // reached its last point when the animator changes state.
    return act(from, actor, std::move(gait))
        .move(from, to, actor, std::move(points))
        .act(to, actor, std::move(arrival));
}

Cutscene& Cutscene::face(float at, Ref<Object> actor, Spot target, float seconds) {
    // The turn is measured from the rotation at the start. Starting from the current one in each
    // frame would apply the easing over and over. The target is read anew, so a moving one is
    // followed.
    const auto start = std::make_shared<Quat>();
    const auto turn = [=](float share) {
        const Vec3 heading = normalized(flat(target.position() - actor->position()));
        if (heading != Vec3(0)) actor->setRotation(slerp(*start, lookRotation(heading), eased(Ease::InOut, share)));
    };
    return add({.from = at, .to = at + seconds, .begin = [=] { *start = actor->rotation(); }, .update = turn});
}

Cutscene& Cutscene::act(float at, Ref<Object> actor, std::string state, float fade) {
    return signal(at, [=] {
        // Looked up when the cue fires, so an animator added after the cutscene was written is
        // found as well.
        const Ref<Animator> animator = actor->getInChildren<Animator>(Search::IncludingInactive);
        if (!animator) return logError("'{}' has no animator to play '{}'", actor->path(), state);
        animator->play(state, fade);
    });
}

Cutscene& Cutscene::animate(float at, Ref<Object> target, Clip clip) {
    struct Performance {
        Puppet puppet;
        std::optional<Puppet::Binding> binding;
    };
    const auto performance = std::make_shared<Performance>();
    const auto pose = [=](float share) {
        // Bound once, so that a second showing counts from the same pose as the first.
        if (!performance->binding) performance->binding = performance->puppet.bind(clip, *target);
        // The share becomes clip time: 0.25 of a clip of 2 s poses it at 0.5 s.
        performance->puppet.pose(clip, *performance->binding, share * clip.length());
    };
    return during(at, at + clip.length(), pose);
}

Cutscene& Cutscene::show(float at, Ref<Object> object) {
    return signal(at, [=] { object->setActive(true); });
}

Cutscene& Cutscene::hide(float at, Ref<Object> object) {
    return signal(at, [=] { object->setActive(false); });
}

Cutscene& Cutscene::showDuring(float from, float to, Ref<Object> object) {
    const auto hideAgain = [=] {
        // The end also runs when the player is stopped, by which time the object may be gone.
        if (object) object->setActive(false);
    };
    return add({.from = from, .to = to, .begin = [=] { object->setActive(true); }, .end = hideAgain});
}

Cutscene& Cutscene::sound(float at, std::string group, Ref<Object> source) {
    const auto play = [=] { source ? audio::playAt(group, source) : audio::play(group); };
    const auto fade = [=] {
        // play keeps no handle, so the voice is found by its group and place. Other unlooped
        // voices of that group at the same place fade too.
        mixer().fadeOutWhere(kSoundFadeSeconds, [&](const Voice& voice) {
            return voice.role == Voice::Role::Group && !voice.loop && voice.sound->name == group &&
                   voice.place == source;
        });
    };
    // The cue is over the moment it begins, so an end would run at once. interrupt is what still
    // reaches the sound when the showing is cut short later.
    return add({.from = at, .to = at, .begin = play, .interrupt = fade});
}

Cutscene& Cutscene::during(float from, float to, std::function<void(float)> update) {
    return add({.from = from, .to = to, .update = std::move(update)});
}

}  // namespace vant
