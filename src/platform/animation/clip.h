#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/math.h"

namespace vant {

class Object;

/// A movement of an object and the things below it. Copies are cheap.
///
///     Clip("Open", 0.8f).turnTo("Leaf", {0, 95, 0}).atEnd("opened")
///     Clip("Close", 0.8f).turnFrom("Leaf", {0, 95, 0}).atEnd("closed")
///     Clip("Nod", 1).turn("Head", {{0, {}}, {0.3f, {25, 0, 0}}, {1, {}}}).at(0.3f, "creak")
///     Clip("Spin", 2).looping().turn("", [](float seconds) { return Vec3(0, 180 * seconds, 0); })
///
/// A track names its object by a child path, by the name of any descendant, or by "" for the animated object itself.
/// Its values count from the local pose that the object was built in: an offset, a further turn, a factor of scale.
class Clip {
public:
    struct Key {
        float time = 0;
        Vec3 value;
        Ease ease = Ease::InOut;  ///< Of the way from the key before.
    };
    /// In order of time. Outside them a track holds the nearest.
    using Keys = std::vector<Key>;
    /// A value by the clip's seconds. It is sampled when the track is added, so playing it costs no more than keys.
    using Formula = std::function<Vec3(float)>;
    using Driver = std::function<void(Object&, float seconds)>;

    enum class Channel { Position, Angles, Scale };
    struct Track {
        std::string path;
        Channel channel;
        std::shared_ptr<const Keys> keys;
        /// In place of keys of angles: rotations spread evenly over `span` seconds.
        std::shared_ptr<const std::vector<Quat>> rotations;
        float span = 0;

        Vec3 at(float time) const;
        Quat rotationAt(float time) const;
    };
    struct DrivenTrack {
        std::string path;
        Driver drive;
    };
    struct Mark {
        float time;
        std::string event;
    };

    static constexpr float kSamplesPerSecond = 30;

    Clip() = default;
    Clip(std::string name, float seconds) : name_(std::move(name)), length_(seconds) {}

    Clip& named(std::string name);
    Clip& looping(bool loops = true);
    /// For a gait: the metres a second, straight ahead, at which its feet do not slide.
    Clip& travelling(float metresPerSecond);

    Clip& move(std::string path, Keys offsets);
    Clip& turn(std::string path, Keys angles);
    Clip& scale(std::string path, Keys factors);
    Clip& move(std::string path, const Formula& offset);
    Clip& turn(std::string path, const Formula& angles);
    Clip& scale(std::string path, const Formula& factors);

    /// Rotations spread evenly from the clip's start to its end, for turns that were worked out and not written down.
    Clip& turnThrough(std::string path, std::vector<Quat> rotations);

    // One movement over the whole clip, away from the built pose or back to it.
    Clip& moveTo(std::string path, Vec3 offset, Ease ease = Ease::InOut);
    Clip& moveFrom(std::string path, Vec3 offset, Ease ease = Ease::InOut);
    Clip& turnTo(std::string path, Vec3 angles, Ease ease = Ease::InOut);
    Clip& turnFrom(std::string path, Vec3 angles, Ease ease = Ease::InOut);

    /// Anything but a pose, such as a lamp's brightness: called in every frame that the clip plays.
    Clip& drive(std::string path, Driver driver);
    /// The object is active between those seconds and inactive in the rest of the clip.
    Clip& showDuring(std::string path, float from, float to);

    /// Raises the named event of whatever plays the clip, each time that moment is passed in either direction.
    Clip& at(float seconds, std::string event);
    Clip& atEnd(std::string event) { return at(length_, std::move(event)); }

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loops() const { return loops_; }
    float travelSpeed() const { return travelSpeed_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<DrivenTrack>& drivenTracks() const { return drivenTracks_; }
    /// In order of time.
    const std::vector<Mark>& marks() const { return marks_; }

private:
    Clip& setTrack(std::string path, Channel channel, Keys keys);
    Keys sample(const Formula& formula) const;

    std::string name_;
    float length_ = 0;
    bool loops_ = false;
    float travelSpeed_ = 0;
    std::vector<Track> tracks_;
    std::vector<DrivenTrack> drivenTracks_;
    std::vector<Mark> marks_;
};

}  // namespace vant
