#pragma once

#include "platform/scene.h"

namespace vant {

/// Lets a scene's events play a sound group.
class GestorAudioManager : public Component {
public:
    void Play2D(const std::string& sonido);
    void PlayReusable(const std::string& soundRe);
};

}  // namespace vant
