/*
 * Rewrites the stored option on waking: 1 stays 1, everything else becomes 0.
 */
#include "puzzles/effects/QuitaLightBeam.h"

#include "common/preference_keys.h"
#include "platform/preferences.h"

namespace vant {

void QuitaLightBeam::onWake() { prefs::setInt(prefKeys::fxluces, prefs::getInt(prefKeys::fxluces) == 1); }

}  // namespace vant
