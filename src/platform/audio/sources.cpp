/*
 * Connects the game's audio components to the mixer: they start voices tagged with their source,
 * place and role, and later find them again by those tags to stop or count them. The components
 * keep no list of their voices. The functions at the end choose the mixer's output, which must be
 * open before a mix can be recorded.
 */
#include "platform/audio/mixer.h"

namespace vant {
namespace {

void startOn(AudioSource& source, const AudioClip& clip, Voice::Role role, float volume) {
    const Sound* sound = clip ? requireSound(clip.name) : nullptr;
    if (!sound || !source.isRunning()) return;
    mixer().start({.sound = sound, .role = role, .volume = volume, .source = source, .place = source.object()});
}

}  // namespace

// Asks through findSound, so a missing sound leaves no error in the log.
bool soundExists(std::string_view name) { return findSound(name) != nullptr; }

float AudioClip::length() const {
    const Sound* sound = *this ? requireSound(name) : nullptr;
    return sound ? sound->seconds : 0;
}

void AudioSource::play() {
    // Only the source's main clip is cut off and restarted; its one-shots play on.
    mixer().stopWhere(
        [this](const Voice& voice) { return voice.source == this && voice.role == Voice::Role::SourceClip; });
    startOn(*this, clip, Voice::Role::SourceClip, 1);
}

void AudioSource::playOnce(const AudioClip& other, float volumeFactor) {
    startOn(*this, other, Voice::Role::SourceOneShot, volumeFactor);
}

void AudioSource::stop() {
    mixer().stopWhere([this](const Voice& voice) { return voice.source == this; });
}

// One-shots count as well as the main clip.
bool AudioSource::isPlaying() const {
    return mixer().countWhere([this](const Voice& voice) { return voice.source.get() == this; }) > 0;
}

void AudioSource::onEnable() {
    if (playOnWake) play();
}

// The starting point comes from the position, so it is the same on each run. At (1, 0, 0) the dot
// product is 0.37, and a sound of 10 seconds starts 3.7 seconds in.
void AmbientSound::onEnable() {
    const Sound* sound = requireSound(group);
    if (!sound) return;
    // Equal sounds that start together would add up to one loud one.
    const float start = sound->seconds * wrap(dot(object().position(), Vec3(0.37f, 0.11f, 0.73f)), 1);
    mixer().start({.sound = sound, .volume = volume, .place = object(), .loop = true, .playedSeconds = start});
}

void AmbientSound::onDisable() {
    // The place is compared too, because other objects may play the same group.
    mixer().stopWhere([this](const Voice& voice) { return voice.place == object() && voice.sound->name == group; });
}

void AudioListener::onEnable() { mixer().listeners.push_back(*this); }

bool openSpeakers() {
    mixer().speakers = Speakers::openDevice();
    if (!mixer().speakers) logInfo("There is no sound device, so the game is silent");
    return mixer().speakers != nullptr;
}

bool openLoopback() {
    mixer().speakers = Speakers::openLoopback();
    return mixer().speakers != nullptr;
}

std::vector<float> recordMix(float seconds) {
    // Two floats per frame, left and right; empty when no speakers are open.
    return mixer().speakers ? mixer().speakers->render(int(std::lround(seconds * kMixSampleRate)))
                            : std::vector<float>();
}

}  // namespace vant
