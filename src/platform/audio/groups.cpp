/*
 * Plays sounds by name through the shared mixer. The play functions differ just in where the voice
 * is heard, and startGroup looks up the sound, takes looping from it and limits how many voices
 * run together. Stopping matches group voices alone, not those of sources or music.
 */
#include "platform/audio/mixer.h"

namespace vant::audio {
namespace {

constexpr int kMostVoicesPerGroup = 8;

void startGroup(std::string_view group, Voice voice) {
    voice.sound = requireSound(group);
    if (!voice.sound) return;
    voice.loop = voice.sound->loops;
    const int rivals = mixer().countWhere([&](const Voice& other) {
        return other.role == Voice::Role::Group && other.sound == voice.sound &&
               (!voice.loop || other.place == voice.place);
    });
    // One voice for each place if the group loops, otherwise eight in all wherever they are; a
    // start beyond that is dropped.
    if (rivals < (voice.loop ? 1 : kMostVoicesPerGroup)) mixer().start(voice);
}

}  // namespace

float listenerVolume() { return mixer().listenerVolume; }

void setListenerVolume(float volume) { mixer().listenerVolume = clamp01(volume); }

void play(std::string_view group, float volume) { startGroup(group, {.volume = volume}); }

void playAt(std::string_view group, Ref<Object> place, float volume) {
    startGroup(group, {.volume = volume, .place = place});
}

void playAtPoint(std::string_view group, Vec3 point, float volume) {
    startGroup(group, {.volume = volume, .point = point});
}

void stop(std::string_view group) {
    const Sound* sound = requireSound(group);
    mixer().stopWhere([&](const Voice& voice) { return voice.role == Voice::Role::Group && voice.sound == sound; });
}

void stopAt(Ref<Object> place) {
    // Without this, a null place would match every group voice that was started without one.
    if (!place) return;
    mixer().stopWhere([&](const Voice& voice) { return voice.role == Voice::Role::Group && voice.place == place; });
}

bool isPlaying(std::string_view sound) {
    return mixer().countWhere([&](const Voice& voice) { return voice.sound->name == sound; }) > 0;
}

int timesPlayed(std::string_view sound) { return mixer().timesStarted(findSound(sound)); }

}  // namespace vant::audio
