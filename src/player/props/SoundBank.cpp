/*
 * Sets a random clip, volume and pitch on the caller's source and plays it; without clips the
 * source is left untouched.
 */
#include "player/props/SoundBank.h"

#include "platform/random.h"

namespace vant {

void SimpleSoundBank::Play(AudioSource& source) const {
    if (clips.empty()) return;
    source.clip = clips[chance().integer(0, int(clips.size()))];
    source.volume = chance().between(volume.minValue, volume.maxValue);
    source.pitch = chance().between(pitch.minValue, pitch.maxValue);
    source.play();
}

}  // namespace vant
