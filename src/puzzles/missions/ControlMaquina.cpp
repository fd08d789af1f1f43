/*
 * Switches the machine to its broken state, from smoke and prompt to the stored mission flag. The
 * broken event is raised last, so its listeners find the new state in place.
 */
#include "puzzles/missions/ControlMaquina.h"

#include "common/preference_keys.h"
#include "common/switching.h"
#include "platform/audio.h"
#include "platform/localization.h"
#include "platform/physics/collider.h"
#include "platform/preferences.h"
#include "player/interaction/InteractableStaticScript.h"
#include "puzzles/missions/Mision2.h"

namespace vant {

void ControlMaquina::ReventarMaquina() {
    halo->setActive(false);
    setAllActive(Humo, true);
    TextRoto->enabled = true;
    // seRompio is a key, so the prompt gets its text in the language in use at this moment.
    object().get<InteractableStaticScript>()->interactionString = translate(seRompio);
    prefs::setInt(prefKeys::Mision2, 1);
    object().get<AudioSource>()->play();
    broken();
}

}  // namespace vant
