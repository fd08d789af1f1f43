/*
 * Keeps the list of playing voices and updates it in the sound phase. Each voice takes its point
 * from its object, passes its levels to the speakers if there are any, and then moves its own
 * clock on, so when it ends does not depend on a device. Voices are marked as stopped first and
 * removed together afterwards, which also stops their channels. Between scenes the voices without
 * a source and the playlist are dropped.
 */
#include "platform/audio/mixer.h"

namespace vant {
namespace {

/// A group is at full volume within this share of its range.
constexpr float kNearShareOfRange = 0.12f;
// Keeps a voice's clock moving forwards, since a pitch of 0 or less would never bring it to its
// end.
constexpr float kSlowestPitch = 0.05f;

/// Falls as sound does in the open, and is then pressed down to nothing at `far`.
float falloff(float distance, float near, float far) {
    if (distance <= near) return 1;
    const float edge = inverseLerp(near, far, distance);
    // With near 2 and far 22, a distance of 12 gives 2/12 times 1 - 0.125, about 0.15, and 22
    // gives 0.
    return near / distance * (1 - edge * edge * edge);
}

float pitchOf(const Voice& voice) { return voice.source ? std::max(voice.source->pitch, kSlowestPitch) : 1; }

}  // namespace

Mixer& mixer() { return world().system<Mixer>(); }

// The sound must be set and have at least one variation, as their count is used as a divisor.
void Mixer::start(Voice voice) {
    History& history = history_[voice.sound];
    ++history.starts;
    // Never the same variation twice in a row.
    const size_t count = voice.sound->variations.size();
    history.lastVariation = (history.lastVariation + size_t(variety_.integer(1, int(count)))) % count;
    voice.variation = history.lastVariation;
    if (voice.place) voice.point = voice.place->position();
    // Remembered apart from place, which turns null when the object goes, so that advance can tell
    // a lost place from none.
    voice.followsPlace = bool(voice.place);
    voices_.push_back(voice);
}

void Mixer::stopWhere(const std::function<bool(const Voice&)>& matches) {
    for (Voice& voice : voices_) voice.stopped |= matches(voice);
    removeStopped();
}

void Mixer::fadeOutWhere(float duration, const std::function<bool(const Voice&)>& matches) {
    for (Voice& voice : voices_) {
        if (matches(voice)) voice.fadePerSecond = -1 / duration;
    }
}

void Mixer::fadeOutMusic(float duration) {
    fadeOutWhere(duration, [](const Voice& voice) { return voice.role == Voice::Role::Music; });
    playlistClip.clear();
}

int Mixer::countWhere(const std::function<bool(const Voice&)>& matches) const {
    return int(std::ranges::count_if(voices_, matches));
}

int Mixer::timesStarted(const Sound* sound) const {
    const auto found = history_.find(sound);
    return found == history_.end() ? 0 : found->second.starts;
}

void Mixer::run(Phase phase) {
    if (phase == Phase::BetweenScenes) forgetScene();
    if (phase != Phase::Sound) return;

    std::erase_if(listeners, [](const Ref<AudioListener>& listener) { return !listener || !listener->isRunning(); });
    const Object* ears = listeners.empty() ? nullptr : &listeners.back()->object();
    for (Voice& voice : voices_) {
        if (voice.role == Voice::Role::SourceClip) voice.loop = voice.source->loop;
        if (voice.place) voice.point = voice.place->position();
        if (speakers) sound(voice, ears);
        advance(voice);
        // A voice that is fading out leaves the name alone, because fadeOutMusic has cleared it
        // already and it may now name the next clip.
        if (voice.stopped && voice.role == Voice::Role::Music && voice.fadePerSecond >= 0) playlistClip.clear();
    }
    removeStopped();
}

void Mixer::advance(Voice& voice) const {
    voice.playedSeconds += unscaledFrameTime() * pitchOf(voice);
    voice.fade = clamp01(voice.fade + voice.fadePerSecond * unscaledFrameTime());
    // Stays within the sound's length, so the check below does not end a loop.
    if (voice.loop) voice.playedSeconds = wrap(voice.playedSeconds, voice.sound->seconds);

    // A loop would go on for ever at the spot where its object was; other voices play out there.
    const bool loopLostItsPlace = voice.loop && voice.place == nullptr && voice.followsPlace;
    const bool fadedOut = voice.fade == 0 && voice.fadePerSecond < 0;
    voice.stopped = voice.playedSeconds >= voice.sound->seconds || loopLostItsPlace || fadedOut;
}

Speakers::Levels Mixer::levelsOf(const Voice& voice, const Object* ears) const {
    const AudioSource* source = voice.source.get();
    Speakers::Levels levels{
        .gain = listenerVolume * voice.volume * voice.fade, .pitch = pitchOf(voice), .loop = voice.loop};
    if (source) levels.gain *= source->volume;
    if (voice.role == Voice::Role::Music) levels.gain *= musicVolume;
    if (!ears || !voice.point) return levels;

    const Vec3 offset = ears->directionToLocal(*voice.point - ears->position());
    const float far = source ? source->maxDistance : voice.sound->range;
    const float near = source ? source->minDistance : far * kNearShareOfRange;
    const float blend = source ? source->spatialBlend : 1;
    levels.gain *= lerp(1, falloff(length(offset), near, far), blend);
    // What is within arm's reach, such as the player's own feet, has no clear side.
    levels.direction = lerp(kForward, normalized(offset), blend * clamp01(length(flat(offset))));
    return levels;
}

void Mixer::sound(Voice& voice, const Object* ears) {
    const Speakers::Levels levels = levelsOf(voice, ears);
    // A level has many more humming things than the device has channels, and few are within earshot.
    if (levels.gain <= 0) {
        // A silent voice gives up its channel but its clock runs on, so it comes back at the place
        // it would have reached.
        speakers->stop(std::exchange(voice.channel, Speakers::kNoChannel));
    } else if (voice.channel == Speakers::kNoChannel) {
        voice.channel = speakers->start(voice.sound->variations[voice.variation], levels, voice.playedSeconds);
    } else {
        speakers->adjust(voice.channel, levels);
    }
}

void Mixer::removeStopped() {
    std::erase_if(voices_, [this](const Voice& voice) {
        if (voice.stopped && speakers) speakers->stop(voice.channel);
        return voice.stopped;
    });
}

void Mixer::forgetScene() {
    // Voices of a source are left to it; it stops them when it is disabled.
    stopWhere([](const Voice& voice) { return !voice.source; });
    playlist = {};
    playlistClip.clear();
    if (speakers) speakers->releaseIdleSamples();
}

}  // namespace vant
