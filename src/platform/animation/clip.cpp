/*
 * Builds clips from tracks, drivers and timed marks, and works out a track's value at a given
 * time. The whole-clip movements, sampled formulas and marks use the length at the moment they are
 * added. Key and rotation lists sit behind shared pointers to constant data, so copies of a clip
 * share them.
 */
#include "platform/animation/clip.h"

#include "platform/scene/object.h"

namespace vant {

// Finds the first key later than time, so on a key's exact time the result is that key's value.
// With two keys at the same time the later one wins, and the divisor stays above zero. Needs at
// least one key, which setTrack() ensures.
Vec3 Clip::Track::at(float time) const {
    const auto next = std::ranges::upper_bound(*keys, time, {}, &Key::time);
    if (next == keys->begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys->end()) return last.value;
    return lerpUnclamped(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

// Five rotations over 2 seconds leave four gaps, so 0.75 seconds gives place 1.5: halfway between
// the second and the third.
Quat Clip::Track::rotationAt(float time) const {
    if (!rotations) return euler(at(time));
    const float place = inverseLerp(0, span, time) * float(rotations->size() - 1);
    const size_t last = size_t(place);
    if (last + 1 >= rotations->size()) return rotations->back();
    return lerp((*rotations)[last], (*rotations)[last + 1], place - float(last));
}

Clip& Clip::named(std::string name) {
    name_ = std::move(name);
    return *this;
}

Clip& Clip::looping(bool loops) {
    loops_ = loops;
    return *this;
}

Clip& Clip::travelling(float metresPerSecond) {
    travelSpeed_ = metresPerSecond;
    return *this;
}

Clip& Clip::move(std::string path, Keys offsets) {
    return setTrack(std::move(path), Channel::Position, std::move(offsets));
}
Clip& Clip::turn(std::string path, Keys angles) {
    return setTrack(std::move(path), Channel::Angles, std::move(angles));
}
Clip& Clip::scale(std::string path, Keys factors) {
    return setTrack(std::move(path), Channel::Scale, std::move(factors));
}
Clip& Clip::move(std::string path, const Formula& offset) { return move(std::move(path), sample(offset)); }
Clip& Clip::turn(std::string path, const Formula& angles) { return turn(std::move(path), sample(angles)); }
Clip& Clip::scale(std::string path, const Formula& factors) { return scale(std::move(path), sample(factors)); }

Clip& Clip::turnThrough(std::string path, std::vector<Quat> rotations) {
    // Empty keys only remove the old track of angles, so this one replaces it. The path is copied
    // because it is needed again below.
    setTrack(path, Channel::Angles, {});
    if (rotations.empty()) return *this;
    if (std::ranges::count(rotations, rotations.front()) == std::ssize(rotations)) rotations.resize(1);
    auto shared = std::make_shared<const std::vector<Quat>>(std::move(rotations));
    tracks_.push_back({std::move(path), Channel::Angles, nullptr, std::move(shared), length_});
    return *this;
}

Clip& Clip::moveTo(std::string path, Vec3 offset, Ease ease) {
    return move(std::move(path), Keys{{0, {}}, {length_, offset, ease}});
}
Clip& Clip::moveFrom(std::string path, Vec3 offset, Ease ease) {
    return move(std::move(path), Keys{{0, offset}, {length_, {}, ease}});
}
Clip& Clip::turnTo(std::string path, Vec3 angles, Ease ease) {
    return turn(std::move(path), Keys{{0, {}}, {length_, angles, ease}});
}
Clip& Clip::turnFrom(std::string path, Vec3 angles, Ease ease) {
    return turn(std::move(path), Keys{{0, angles}, {length_, {}, ease}});
}

// Adds to the drivers already there, even for the same path, whereas setTrack() replaces.
Clip& Clip::drive(std::string path, Driver driver) {
    drivenTracks_.push_back({std::move(path), std::move(driver)});
    return *this;
}

Clip& Clip::showDuring(std::string path, float from, float to) {
    return drive(std::move(path),
                 [from, to](Object& object, float seconds) { object.setActive(seconds >= from && seconds <= to); });
}

Clip& Clip::at(float seconds, std::string event) {
    // A mark beyond the end moves to the end: 3 seconds in a clip of 0.8 becomes 0.8. Marks at the
    // same time keep the order they were added in.
    const float time = std::clamp(seconds, 0.0f, length_);
    marks_.insert(std::ranges::upper_bound(marks_, time, {}, &Mark::time), {time, std::move(event)});
    return *this;
}

Clip& Clip::setTrack(std::string path, Channel channel, Keys keys) {
    std::erase_if(tracks_, [&](const Track& track) { return track.channel == channel && track.path == path; });
    if (keys.empty()) return *this;
    // A value that never changes needs one key, because at() holds it for all times.
    if (std::ranges::all_of(keys, [&](const Key& key) { return key.value == keys.front().value; })) keys.resize(1);
    tracks_.push_back({std::move(path), channel, std::make_shared<const Keys>(std::move(keys))});
    return *this;
}

Clip::Keys Clip::sample(const Formula& formula) const {
    // One second gives 30 steps and 31 keys, both ends included. The minimum of one step avoids
    // dividing by zero in an empty clip.
    const int steps = std::max(1, int(std::ceil(length_ * kSamplesPerSecond)));
    Keys keys;
    for (int step = 0; step <= steps; ++step) {
        const float time = length_ * float(step) / float(steps);
        keys.push_back({time, formula(time), Ease::Linear});
    }
    return keys;
}

}  // namespace vant
