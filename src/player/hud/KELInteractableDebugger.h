#pragma once

#include <array>

#include "platform/scene.h"

namespace vant {

class InteractionManagerScript;
class Label;

/// A diagnostic overlay that names what the player looks at and holds.
class KELInteractableDebugger : public Component {
public:
    Ref<InteractionManagerScript> interactionManager;
    Ref<Label> myDebugText;
    std::array<std::string, 6> currentInteractionData;
    bool drawInteractDebug = true;

private:
    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace vant
