#pragma once

#include "player/interaction/BaseInteraccion.h"

namespace vant {

/// Something that only shows a prompt, and gives up its note when looked at.
class InteractableStaticScript : public BaseInteraccion {
public:
    bool canInteractWithWhileHoldingObject = true;

    bool interactionsAllowedWhenHoldingObject() const override { return canInteractWithWhileHoldingObject; }
    void setInteractionString(const std::string& updatedString) override;

private:
    void onWake() override { wakeAs(eInteractionType::STATIC); }
};

}  // namespace vant
