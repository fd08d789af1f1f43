#pragma once

#include "platform/audio.h"

namespace vant {

/// The values from one end to the other, both included.
struct MinMaxRange {
    float minValue = 0;
    float maxValue = 0;
};

/// The limits within which a MinMaxRange may be set.
struct MinMaxRangeAttribute {
    float minLimit = 0;
    float maxLimit = 0;
};

/// A way to choose and play a sound.
class SoundBank {
public:
    virtual ~SoundBank() = default;
    virtual void Play(AudioSource& source) const = 0;
};

/// Plays one of its clips at a random volume and pitch.
class SimpleSoundBank : public SoundBank {
public:
    std::vector<AudioClip> clips;
    MinMaxRange volume;
    MinMaxRange pitch;

    void Play(AudioSource& source) const override;
};

}  // namespace vant
