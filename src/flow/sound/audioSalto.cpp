/*
 * Plays `salto` once through the AudioSource on the same object.
 */
#include "flow/sound/audioSalto.h"

namespace vant {

void audioSalto::PlaySound() { object().get<AudioSource>()->playOnce(salto); }

}  // namespace vant
