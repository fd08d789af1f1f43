#pragma once

#include "platform/audio.h"
#include "platform/audio/sound_bank.h"
#include "platform/audio/speakers.h"
#include "platform/world.h"

namespace vant {

/// One sound while it plays.
struct Voice {
    enum class Role { Group, SourceClip, SourceOneShot, Music };

    const Sound* sound = nullptr;
    Role role = Role::Group;
    float volume = 1;
    Ref<AudioSource> source;
    Ref<Object> place;
    std::optional<Vec3> point;  ///< Where it is heard from; the last place of an object that has gone.
    bool followsPlace = false;
    bool loop = false;

    float fade = 1;
    float fadePerSecond = 0;
    float playedSeconds = 0;
    size_t variation = 0;
    bool stopped = false;
    Speakers::Channel channel = Speakers::kNoChannel;
};

/// Keeps every voice's time and loudness, and passes the audible ones to the speakers when there are any.
class Mixer : public System {
public:
    float listenerVolume = 1;
    float musicVolume = 1;
    Refs<AudioListener> listeners;
    Playlist playlist;
    std::string playlistClip;
    std::unique_ptr<Speakers> speakers;

    void start(Voice voice);
    void stopWhere(const std::function<bool(const Voice&)>& matches);
    void fadeOutWhere(float duration, const std::function<bool(const Voice&)>& matches);
    void fadeOutMusic(float duration);
    int countWhere(const std::function<bool(const Voice&)>& matches) const;
    int timesStarted(const Sound* sound) const;

    void run(Phase phase) override;

private:
    struct History {
        int starts = 0;
        size_t lastVariation = 0;
    };

    void advance(Voice& voice) const;
    Speakers::Levels levelsOf(const Voice& voice, const Object* ears) const;
    void sound(Voice& voice, const Object* ears);
    void removeStopped();
    void forgetScene();

    std::vector<Voice> voices_;
    std::map<const Sound*, History> history_;
    Random variety_;
};

Mixer& mixer();

}  // namespace vant
