/*
 * Carries out what happens when the player operates something. For a barrel zone, activate only
 * raises a request, which a listener answers through useUpBarrelZone; otherwise it goes by the
 * fire type. The toggle methods change state, prompt and event together. A refusal replaces the
 * prompt and remembers the old one, so that withdrawRefusal can put it back.
 */
#include "player/interaction/TarnInteraccionActivar.h"

#include "platform/localization.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/world.h"

namespace vant {
namespace {

struct BarrelRequests : System {
    Event<Ref<Object>, Ref<Object>> requested;
};

}  // namespace

Event<Ref<Object>, Ref<Object>>& TarnInteraccionActivar::OnBarrelPlacementRequested() {
    return world().system<BarrelRequests>().requested;
}

void TarnInteraccionActivar::onFirstFrame() {
    BaseInteraccion::onFirstFrame();
    if (eventFireType == eEventFireType::TOGGLE) {
        if (toggleOnAtStart) doToggleOn();
        // With both start flags set, it goes on and then off, so both events fire.
        if (toggleOffAtStart) doToggleOff();
    }
    interactionString = translate(toggleOnInteractionString);
}

void TarnInteraccionActivar::activate() {
    if (isBarrelPlacementZone) {
        OnBarrelPlacementRequested()(barrelPlacementPosition, object());
        return;
    }
    switch (eventFireType) {
        case eEventFireType::TOGGLE: toggleOn ? doToggleOff() : doToggleOn(); break;
        case eEventFireType::EVERYTIME: ActivationEvent(); break;
        case eEventFireType::ONCE:
            // The flag is set before the event runs, so an activation from within the event can't
            // fire it a second time.
            if (!std::exchange(eventHasFiredOnce, true)) ActivationEvent();
            break;
        default: logWarning("alerta aviso '{}' not yet implementado!", int(eventFireType));
    }
}

void TarnInteraccionActivar::useUpBarrelZone() {
    for (const Ref<Collider>& collider : object().getAll<Collider>()) collider->enabled = false;
    if (const Ref<MeshRenderer> outline = object().get<MeshRenderer>()) outline->enabled = false;
    barrelPlaced();
}

void TarnInteraccionActivar::doToggleOn() {
    // The state changes before the event fires, so listeners that read IsToggledOn see the new
    // value.
    toggleOn = true;
    setInteractionString(toggleOffInteractionString);
    ActivationEvent();
}

void TarnInteraccionActivar::doToggleOff() {
    toggleOn = false;
    setInteractionString(toggleOnInteractionString);
    DeactivationEvent();
}

void TarnInteraccionActivar::failToActivate() {
    const std::string prompt = interactionString;
    setInteractionString(failedInteractionString);
    // A second refusal keeps the prompt of before the first.
    if (interactionString != prompt) std::tie(refusal_, promptBeforeRefusal_) = std::pair(interactionString, prompt);
    ActivationFailureEvent();
}

void TarnInteraccionActivar::withdrawRefusal() {
    // A prompt that something else has changed since the refusal is left as it is.
    if (showsRefusal()) interactionString = promptBeforeRefusal_;
    refusal_.clear();
}

void TarnInteraccionActivar::changeFailedString() { failedInteractionString = translate("searchKeyCAr"); }

}  // namespace vant
