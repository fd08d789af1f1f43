/*
 * Gives interactables their common start, prompt translation, first-look discovery and highlight
 * materials. A subclass takes its kind on waking; the first frame then translates the prompt and
 * picks up the manager, which publishes itself when it wakes.
 */
#include "player/interaction/BaseInteraccion.h"

#include "platform/localization.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "player/interaction/InteractionManagerScript.h"

namespace vant {
namespace {

constexpr float kBoxOffDelay = 3;
constexpr char kHighlightSuffix[] = "_Highlighted";

}  // namespace

void BaseInteraccion::wakeAs(eInteractionType type) {
    InitializeBaseComponents();
    interactionType = type;
}

void BaseInteraccion::onFirstFrame() {
    if (updateFrase) interactionString = translate(interactionString);
    interactionManager = InteractionManagerScript::Instance;
    if (!interactionManager) logError("KELBaseInteraccion:: '{}' cannot find the interaction manager.", object().name);
}

void BaseInteraccion::setInteractionString(const std::string& updatedString) {
    // With updateFrase off the call changes nothing, and the prompt stays as it was.
    if (updateFrase) interactionString = translate(updatedString);
}

void BaseInteraccion::highlightObject() {
    // The base discoverObject() sets this flag. An override that does not call it is discovered
    // again at every look.
    if (hasBeenDiscovered) return;
    discoverObject();
    if (deactiveOnDiscover) start(switchOffBoxLater());
}

Routine BaseInteraccion::switchOffBoxLater() {
    co_await seconds(kBoxOffDelay);
    // Setting deactiveOnDiscover therefore requires a BoxCollider on the object itself.
    object().get<BoxCollider>()->enabled = false;
}

void BaseInteraccion::saveBaseMaterials() {
    baseMaterials.clear();
    for (const auto& renderer : object().getAllInChildren<MeshRenderer>())
        baseMaterials.push_back(renderer->ownMaterial());
}

void BaseInteraccion::refreshBaseMaterials() {
    const Refs<MeshRenderer> renderers = object().getAllInChildren<MeshRenderer>();
    baseMaterials.resize(renderers.size());
    for (size_t i = 0; i < renderers.size(); ++i) {
        const MaterialPtr& shown = renderers[i]->ownMaterial();
        // A name with the suffix marks a tinted copy. Taking that as the base would tint it a
        // second time at the next refresh, so the stored base is kept; an empty slot takes
        // whatever is shown.
        if (!baseMaterials[i] || shown->name.find(kHighlightSuffix) == std::string::npos) baseMaterials[i] = shown;
    }
}

void BaseInteraccion::refreshHighlightMaterials() {
    highlightMaterials.clear();
    for (const MaterialPtr& base : baseMaterials) {
        // The tint goes onto a copy, so the base keeps its own colour and name.
        Material& tinted = *highlightMaterials.emplace_back(copyMaterial(*base));
        tinted.name = base->name + kHighlightSuffix;
        tinted.setColor(base->color() * highlightColor);
    }
}

void BaseInteraccion::forceHighlightMaterialUpdate() {
    // The highlights are derived from the bases, so the bases have to be up to date first.
    refreshBaseMaterials();
    refreshHighlightMaterials();
}

}  // namespace vant
