/*
 * Passes a sound's name straight to the audio platform; both methods do the same.
 */
#include "flow/sound/GestorAudioManager.h"

#include "platform/audio.h"

namespace vant {

void GestorAudioManager::Play2D(const std::string& sonido) { audio::play(sonido); }

void GestorAudioManager::PlayReusable(const std::string& soundRe) { audio::play(soundRe); }

}  // namespace vant
