/*
 * Translates each prompt it is given, whereas the base does so only with updateFrase set.
 */
#include "player/interaction/InteractableStaticScript.h"

#include "platform/localization.h"

namespace vant {

void InteractableStaticScript::setInteractionString(const std::string& updatedString) {
    interactionString = translate(updatedString);
}

}  // namespace vant
