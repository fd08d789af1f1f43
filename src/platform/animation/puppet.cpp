/*
 * Poses objects from clips and moves a playhead through them. Binding resolves each track's path
 * to an index into one list of parts that all bound clips share, so a binding is of use only with
 * the clip it was made from. Track values are offsets from the rest pose; they are worked out as
 * the wanted pose and then written to the object, after which the clip's drivers run. To blend,
 * freeze has to come before poseAll.
 */
#include "platform/animation/puppet.h"

namespace vant {

using Channel = Clip::Channel;

Puppet::LocalPose Puppet::LocalPose::of(const Object& object) {
    return {object.localPosition(), object.localRotation(), object.localScale()};
}

void Puppet::Part::want(const Clip::Track& track, float time) {
    switch (track.channel) {
        case Channel::Position: wanted.position = rest.position + track.at(time); break;
        case Channel::Angles: wanted.rotation = rest.rotation * track.rotationAt(time); break;
        case Channel::Scale: wanted.scale = rest.scale * track.at(time); break;
    }
}

void Puppet::Part::write(Channel channel, float weight) const {
    Object* target = object.get();
    if (!target) return;
    const auto blended = [weight](const auto& from, const auto& to) {
        // At full weight the wanted value is written as it is and the frozen one plays no part, so
        // pose needs no freeze first.
        return weight < 1 ? lerp(from, to, weight) : to;
    };
    switch (channel) {
        case Channel::Position: target->setLocalPosition(blended(frozen.position, wanted.position)); break;
        case Channel::Angles: target->setLocalRotation(blended(frozen.rotation, wanted.rotation)); break;
        case Channel::Scale: target->setLocalScale(blended(frozen.scale, wanted.scale)); break;
    }
}

int Puppet::findPart(const std::string& path, const Clip& clip, Object& root) {
    // A path seen before keeps its part, so its rest pose is the one from the first bind, even if
    // a clip has moved the object since.
    const auto known = std::ranges::find(parts_, path, &Part::path);
    if (known != parts_.end()) return int(known - parts_.begin());

    Ref<Object> object = path.empty() ? Ref(root) : root.findChild(path);
    if (!object) object = root.findDescendant(path);
    if (!object) logError("The clip '{}' moves '{}', which '{}' does not have", clip.name(), path, root.path());
    const LocalPose rest = object ? LocalPose::of(*object) : LocalPose();
    // A missing object still gets a part, which keeps the binding's indices in step with the
    // clip's tracks; write and runDrivers pass over it.
    parts_.push_back({path, object, rest, rest, rest});
    return int(parts_.size()) - 1;
}

Puppet::Binding Puppet::bind(const Clip& clip, Object& root) {
    Binding binding;
    for (const Clip::Track& track : clip.tracks()) {
        binding.tracks.push_back(findPart(track.path, clip, root));
        parts_[binding.tracks.back()].animated[size_t(track.channel)] = true;
    }
    for (const auto& track : clip.drivenTracks()) binding.drivenTracks.push_back(findPart(track.path, clip, root));
    return binding;
}

void Puppet::pose(const Clip& clip, const Binding& binding, float time) {
    for (size_t i = 0; i < binding.tracks.size(); ++i) {
        Part& part = parts_[binding.tracks[i]];
        part.want(clip.tracks()[i], time);
        part.write(clip.tracks()[i].channel, 1);
    }
    runDrivers(clip, binding, time);
}

void Puppet::freeze() {
    for (Part& part : parts_) {
        if (part.object) part.frozen = LocalPose::of(*part.object);
    }
}

void Puppet::poseAll(const Clip& clip, const Binding& binding, float time, float weight) {
    // Channels that this clip has no track for stay at rest here, which is how the moves of other
    // clips are put back.
    for (Part& part : parts_) part.wanted = part.rest;
    for (size_t i = 0; i < binding.tracks.size(); ++i) parts_[binding.tracks[i]].want(clip.tracks()[i], time);
    for (const Part& part : parts_) {
        for (Channel channel : {Channel::Position, Channel::Angles, Channel::Scale}) {
            if (part.animated[size_t(channel)]) part.write(channel, weight);
        }
    }
    runDrivers(clip, binding, time);
}

void Puppet::runDrivers(const Clip& clip, const Binding& binding, float time) {
    for (size_t i = 0; i < binding.drivenTracks.size(); ++i) {
        if (const Ref<Object> object = parts_[binding.drivenTracks[i]].object)
            clip.drivenTracks()[i].drive(*object, time);
    }
}

std::vector<std::string> Playhead::advance(const Clip& clip, float seconds) {
    std::vector<std::string> passed;
    const bool forwards = seconds > 0;
    const float length = clip.length();
    const float edge = forwards ? length : 0;
    time = std::clamp(time, 0.0f, length);

    for (float left = std::abs(seconds); left > 0;) {
        const float room = std::abs(edge - time);
        const bool reachesEdge = left >= room;
        const float next = reachesEdge ? edge : time + (forwards ? left : -left);
        const auto& marks = clip.marks();
        for (size_t i = 0; i < marks.size(); ++i) {
            const Clip::Mark& mark = marks[forwards ? i : marks.size() - 1 - i];
            const bool within = mark.time >= std::min(time, next) && mark.time <= std::max(time, next);
            // Both ends of the stretch count, so a mark exactly at the new time is reported now
            // and, with fresh false, is not reported again by the next call.
            if (within && (fresh || mark.time != time)) passed.push_back(mark.event);
        }
        // A clip without length must not come round, because room would be 0 and the loop would
        // never finish.
        const bool comesRound = reachesEdge && clip.loops() && length > 0;
        // With a length of 1, going 0.3 forwards from 0.9 uses 0.1 to reach the edge, starts again
        // at 0 and ends at 0.2.
        time = comesRound ? length - edge : next;
        fresh = comesRound;
        ended = reachesEdge && !comesRound;
        left = comesRound ? left - room : 0;
    }
    return passed;
}

void ClipEvents::raise(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (const auto found = events_.find(name); found != events_.end()) found->second();
    }
}

}  // namespace vant
