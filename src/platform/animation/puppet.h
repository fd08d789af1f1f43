#pragma once

#include <array>
#include <map>

#include "platform/animation/clip.h"
#include "platform/scene.h"

namespace vant {

/// The objects that a set of clips moves, with the poses that they were built in.
class Puppet {
public:
    /// A clip whose tracks have found their objects.
    struct Binding {
        std::vector<int> tracks;
        std::vector<int> drivenTracks;
    };

    /// A path that leads nowhere is an error, and its track is left out.
    Binding bind(const Clip& clip, Object& root);

    /// Poses what the clip has tracks for and leaves the rest alone.
    void pose(const Clip& clip, const Binding& binding, float time);
    /// Remembers how everything stands now, for poseAll to blend from.
    void freeze();
    /// Also puts back what only other clips move. Below a weight of 1 the frozen pose shows through.
    void poseAll(const Clip& clip, const Binding& binding, float time, float weight);

private:
    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};

        static LocalPose of(const Object& object);
    };
    struct Part {
        std::string path;
        Ref<Object> object;
        LocalPose rest;
        LocalPose frozen;
        LocalPose wanted;
        std::array<bool, 3> animated{};  ///< By channel.

        void want(const Clip::Track& track, float time);
        void write(Clip::Channel channel, float weight) const;
    };

    int findPart(const std::string& path, const Clip& clip, Object& root);
    void runDrivers(const Clip& clip, const Binding& binding, float time);

    std::vector<Part> parts_;
};

/// A place in a clip, which moves either way and tells which of the clip's events it has passed.
struct Playhead {
    float time = 0;
    bool ended = false;
    /// An event exactly at `time` is still to come.
    bool fresh = true;

    std::vector<std::string> advance(const Clip& clip, float seconds);
};

/// The listeners of clip events, by the event's name.
class ClipEvents {
public:
    Event<>& operator[](const std::string& name) { return events_[name]; }
    /// An event that nobody listens to is harmless.
    void raise(const std::vector<std::string>& names);

private:
    std::map<std::string, Event<>> events_;
};

}  // namespace vant
