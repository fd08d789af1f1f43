#pragma once

#include "platform/color.h"
#include "platform/renderer/forward.h"
#include "platform/scene.h"
#include "player/interaction/eInteractionType.h"

namespace vant {

class InteractionManagerScript;

/// Anything that the player can look at and use: its kind, its reach and its prompt.
class BaseInteraccion : public Component {
public:
    eInteractionType interactionType = eInteractionType::STATIC;
    Ref<InteractionManagerScript> interactionManager;
    bool highlightOnMouseOver = true;
    bool deactiveOnDiscover = false;  ///< Its box collider goes off 3 s after it is first seen.
    Color highlightColor{0.57f, 0.57f, 1, 1};
    float interactionDistance = 2;
    bool hasBeenDiscovered = false;
    std::string interactionString = "Zero";  ///< The prompt: a key until the first frame translates it.
    bool updateFrase = true;                 ///< Prompts are translated and follow its state.
    std::vector<MaterialPtr> baseMaterials;
    std::vector<MaterialPtr> highlightMaterials;

    eInteractionType getInteractionType() const { return interactionType; }
    float getInteractionDistance() const { return interactionDistance; }

    virtual bool interactionsAllowedWhenHoldingObject() const = 0;
    /// Using a thing that is only there to be looked at has no effect unless a subclass gives it one.
    virtual void interact() {}
    virtual void discoverObject() { hasBeenDiscovered = true; }
    virtual void setInteractionString(const std::string& updatedString);

    /// The player has looked at it. The first time discovers it.
    void highlightObject();
    // The HUD shows what is looked at, so the object itself keeps its look.
    void unHighlightObject() {}
    void setHighlightMaterial() {}
    void removeHighlightMaterial() {}

    void saveBaseMaterials();
    void refreshBaseMaterials();
    void refreshHighlightMaterials();
    void forceHighlightMaterialUpdate();

protected:
    void onWake() override { InitializeBaseComponents(); }
    /// For set-up that a subclass needs before it has its kind.
    virtual void InitializeBaseComponents() {}
    void onFirstFrame() override;
    void wakeAs(eInteractionType type);

private:
    Routine switchOffBoxLater();
};

}  // namespace vant
