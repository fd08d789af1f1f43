/*
 * Defines an interactable that wakes as the SPIRAL kind. Setting its prompt ignores the text
 * passed in and writes a fixed, untranslated word instead.
 */
#pragma once

#include "player/interaction/BaseInteraccion.h"

namespace vant {

/// A hypnotic spiral.
class InteractableSpiralScript : public BaseInteraccion {
public:
    bool canInteractWithWhileHoldingObject = true;

    bool interactionsAllowedWhenHoldingObject() const override { return canInteractWithWhileHoldingObject; }
    void setInteractionString(const std::string& /*updatedString*/) override { interactionString = "Hipnotizado"; }

private:
    void onWake() override { wakeAs(eInteractionType::SPIRAL); }
};

}  // namespace vant
