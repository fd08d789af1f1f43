/*
 * Plays music from the mixer's one current playlist: starting a playlist triggers its first clip,
 * and triggering a clip fades the old music out while its own sound fades in. The playlist, the
 * current clip's name and the volume all live in the mixer, so setPlaylist has to run before a
 * name can be found. A name that doesn't match is logged and leaves the music as it is.
 */
#include "platform/audio/mixer.h"

namespace vant::music {
namespace {

constexpr float kFadeInSeconds = 0.4f;
constexpr float kFadeOutSeconds = 1.2f;

}  // namespace

void setPlaylist(Playlist playlist) { mixer().playlist = std::move(playlist); }

bool findPlaylist(std::string_view name) {
    const bool found = mixer().playlist.name == name && !mixer().playlist.clips.empty();
    if (!found) logError("There is no playlist named '{}'", name);
    return found;
}

void startPlaylist(std::string_view name) {
    if (findPlaylist(name)) triggerClip(mixer().playlist.clips.front().name);
}

void stopPlaylist(std::string_view name) {
    if (findPlaylist(name)) mixer().fadeOutMusic(kFadeOutSeconds);
}

void triggerClip(std::string_view clipName) {
    Mixer& mix = mixer();
    const auto clip = std::ranges::find(mix.playlist.clips, clipName, &Playlist::Clip::name);
    if (clip == mix.playlist.clips.end()) return logError("The playlist has no clip named '{}'", clipName);
    const Sound* sound = requireSound(clip->sound);
    if (!sound) return;

    // Several clips may share one piece, which then goes on undisturbed.
    const auto isThisPiece = [&](const Voice& voice) {
        // A voice that is already fading out doesn't count, so going back to its piece starts a
        // new voice.
        return voice.role == Voice::Role::Music && voice.sound == sound && voice.fadePerSecond >= 0;
    };
    if (mix.countWhere(isThisPiece) == 0) {
        mix.fadeOutMusic(kFadeOutSeconds);
        // The fade starts at 0 and rises by 1 / 0.4 = 2.5 per second.
        mix.start({.sound = sound,
                   .role = Voice::Role::Music,
                   .loop = sound->loops,
                   .fade = 0,
                   .fadePerSecond = 1 / kFadeInSeconds});
    }
    mix.playlistClip = clipName;
}

std::string currentClip() { return mixer().playlistClip; }

float masterVolume() { return mixer().musicVolume; }

void setMasterVolume(float volume) { mixer().musicVolume = clamp01(volume); }

}  // namespace vant::music
