#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace vant {

/// Plays a jump's sound when an animation asks for it.
class audioSalto : public Component {
public:
    AudioClip salto;

    void PlaySound();
};

}  // namespace vant
