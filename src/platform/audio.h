#pragma once

// Sound. Every sound has a name, given by its recipe in assets/sounds/, and serves both as a clip for a source and as
// a group to play by name. What plays and for how long is the same with and without speakers. Sound runs on unscaled
// time. Naming a sound that does not exist is a logged error.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene.h"

namespace vant {

/// Names a sound. A sound with several variations plays another one each time.
struct AudioClip {
    AudioClip() = default;
    AudioClip(std::string soundName) : name(std::move(soundName)) {}
    AudioClip(const char* soundName) : name(soundName) {}

    std::string name;

    /// False for no clip, which is harmless to play.
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
    /// In seconds.
    float length() const;
};

bool soundExists(std::string_view name);

/// Plays clips from its object's place. Its fields may be changed while it plays. Disabling it stops it.
class AudioSource : public PlatformComponent {
public:
    AudioClip clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnWake = false;  ///< Plays `clip` whenever the source is enabled.
    float spatialBlend = 1;   ///< 0 is heard alike everywhere, 1 comes from the object.
    float minDistance = 2;    ///< Full volume within this distance.
    float maxDistance = 25;   ///< Silent beyond this one.

    /// Plays `clip` from its start.
    void play();
    /// Plays another clip on top of whatever is playing.
    void playOnce(const AudioClip& other, float volumeFactor = 1);
    /// Stops `clip` and everything started with playOnce.
    void stop();
    bool isPlaying() const;

private:
    void onEnable() override;
    void onDisable() override { stop(); }
};

/// Loops a sound group at its object while enabled: a humming screen, a dripping pipe.
class AmbientSound : public PlatformComponent {
public:
    std::string group;
    float volume = 1;

private:
    void onEnable() override;
    void onDisable() override;
};

/// The ears. The one enabled last hears; with none, every sound is heard as if it had no place.
class AudioListener : public PlatformComponent {
    void onEnable() override;
};

namespace audio {

/// The master volume, 0 to 1.
float listenerVolume();
void setListenerVolume(float volume);

// Sound groups. One whose recipe says `loop` plays until it is stopped. All stop when the scene changes.

void play(std::string_view group, float volume = 1);
/// From that object, following it while it exists.
void playAt(std::string_view group, Ref<Object> place, float volume = 1);
void playAtPoint(std::string_view group, Vec3 point, float volume = 1);
/// Every voice of the group.
void stop(std::string_view group);
/// Every group that is playing at that object.
void stopAt(Ref<Object> place);
/// As a group or on any source.
bool isPlaying(std::string_view sound);
/// How often that sound has been started, as a group, on a source or as music.
int timesPlayed(std::string_view sound);

}  // namespace audio

/// The scene's music: named clips of which one plays at a time, looping unless its recipe says otherwise.
struct Playlist {
    struct Clip {
        std::string name;
        std::string sound;
    };

    std::string name;
    std::vector<Clip> clips;  ///< Starting the playlist plays the first.
};

namespace music {

/// Each scene sets its own. The music stops and the playlist is forgotten when the scene changes.
void setPlaylist(Playlist playlist);
/// Whether the scene's playlist has that name. When it does not, that is logged as an error.
bool findPlaylist(std::string_view name);
void startPlaylist(std::string_view name);
void stopPlaylist(std::string_view name);
/// Cross-fades to that clip of the playlist, unless it is playing already.
void triggerClip(std::string_view clipName);
/// Empty while no music plays.
std::string currentClip();

/// The volume of all music, 0 to 1.
float masterVolume();
void setMasterVolume(float volume);

}  // namespace music

/// Makes the world audible on the default sound device. False, and the game stays silent, when there is none.
bool openSpeakers();

/// Makes the world audible to recordMix in place of a device.
bool openLoopback();
constexpr int kMixSampleRate = 44100;
/// The next stretch of what the speakers would play, as left and right samples in turn.
std::vector<float> recordMix(float seconds);

}  // namespace vant
