/*
 * Draws the reticle, the prompt label, the control hints and the notifications. initialize
 * prepares colours, scales and translated texts; after that, calls mostly set texts and targets,
 * and onFrame eases the labels towards them. The current hint layout is kept in interaccionNumero,
 * which both setMouseHints and unhideAllUI read, so showHint stores it before anything else. What
 * is switched off in the settings stays off when the interface is shown again.
 */
#include "player/hud/DefaultHUD.h"

#include "platform/localization.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "player/hud/UIHint.h"
#include "player/interaction/InteractionManagerScript.h"

namespace vant {
namespace {

constexpr float kNotificationRate = 0.8f;
constexpr float kFadedAlpha = 0.1f;

}  // namespace

void DefaultHUD::initialize() {
    // A second run would pass texts that are already translated through translate again, and would
    // replace myHUDData.
    if (std::exchange(initialized, true)) return;
    myHUDData = std::make_shared<TarnHUDData>();
    reportSetUpFaults();

    for (const Ref<UIHint>& hint : {interactHint, dropitemHint, unDockHint}) hint->object().setActive(true);
    if (!reticleEnabled) reticle->get<Picture>()->enabled = false;
    if (!interactionTextEnabled) interactionLabel->get<Label>()->enabled = false;

    interactionLabelLargestScale = Vec3(1.2f);
    interactionLabelSmallestScale = Vec3(0);
    notificationLabelLargestScale = Vec3(1.3f);
    notificationLabelSmallestScale = Vec3(0.9f);
    defaultNotificationColor = notificationLabel->get<Label>()->color;
    notificationFadeColor = defaultNotificationColor.withAlpha(0);

    // These members hold keys until now and the text to display from here on; the pointers let the
    // loop overwrite them in place.
    for (std::string* tip : {&TipCogerText, &TipDosManosYaText, &TipDevolverText, &TipExaminarText, &TipTirarText,
                             &TipAcercarText, &TipActivarText, &activateTwoHandsHint, &TipLeerText, &TipDosManosText,
                             &TipInventarioText, &TipAlmacenarText, &inventoryHintFromHandPostText}) {
        *tip = translate(*tip);
    }
    HideSilla = translate("hidemsg");
}

void DefaultHUD::reportSetUpFaults() const {
    if (!HUDEnabled && (reticleEnabled || interactionTextEnabled || controlHintUIEnabled || notificationUIEnabled)) {
        logWarning("KELDefaultHUD:: The HUD is disabled, which also disables the sections that are switched on.");
    }
    if (!interactHint || !dropitemHint || !unDockHint) logError("KELDefaultHUD:: A control hint is missing.");
    if (!reticle || !interactionLabel || !notificationLabel) {
        logError("KELDefaultHUD:: The reticle, the prompt label or the notification label is missing.");
    }
}

void DefaultHUD::onFrame() {
    TarnHud::onFrame();
    // Covers a share of the remaining distance each frame, so the label moves fast at first and
    // slows down near its target.
    interactionLabel->setLocalScale(lerp(interactionLabel->localScale(), interactionLabelTargetScale,
                                         interactionLabelScaleChangeFactor * frameTime()));
    animateNotification();
}

void DefaultHUD::ShowNotification(const std::string& message) {
    if (!notificationUIEnabled) return;
    Label& label = *notificationLabel->get<Label>();
    label.color = defaultDiaryColor;
    label.text = message;
    // A new message takes over from one that is fading; otherwise the fade would go on and clear
    // it.
    fadingNotificationText = false;
    notificationCounter = notificationDuration;
    notificationLabelTargetScale = notificationLabelLargestScale;
}

void DefaultHUD::animateNotification() {
    if (notificationCounter > 0) {
        pulse(*notificationLabel, notificationLabelTargetScale, notificationLabelSmallestScale,
              notificationLabelLargestScale, kNotificationRate);
        notificationCounter -= frameTime();
        // Becomes true in the frame in which the time runs out, so the fade begins in that same
        // call.
        fadingNotificationText = notificationCounter <= 0;
    }
    if (!fadingNotificationText) return;
    Label& label = *notificationLabel->get<Label>();
    // At 60 frames a second this takes about 1.3% of the remaining difference each frame, so alpha
    // falls from 1 to 0.1 in roughly 2.9 s.
    label.color = lerp(label.color, notificationFadeColor, kNotificationRate * frameTime());
    // Such a fade only creeps towards 0, so it counts as finished at 0.1. The text is then cleared
    // before the full colour returns, or the message would flash up again.
    if (label.color.a > kFadedAlpha) return;
    label.text.clear();
    label.color = defaultNotificationColor;
    fadingNotificationText = false;
}

void DefaultHUD::QuitaCosas() {
    hideAllUI();
    manuallyHidingInterface = true;
}

void DefaultHUD::InteractionStateChangeTo(eInteractionState state) {
    // Cleared first, so that any state other than SUSPENDED lifts an earlier QuitaCosas.
    manuallyHidingInterface = false;
    if (state == eInteractionState::SUSPENDED) QuitaCosas();
}

void DefaultHUD::PhotoIntera(bool tengo) {
    reticle->get<Picture>()->enabled = !tengo;
    myHUDData->heldType = tengo ? eInteractionType::PHOTO : eInteractionType::NULL_TYPE;
    InteractionManagerScript::Instance->DropHeldObject();
}

void DefaultHUD::activateReticle(const std::string& prompt, const std::string& extra) {
    // A non-empty extra marks the action as unavailable: it changes the sprite and goes on a
    // second line, so "Open" and "Locked" show as two lines.
    if (reticleEnabled) reticle->get<Picture>()->sprite = extra.empty() ? activeReticle : unavailableReticle;
    if (interactionTextEnabled) interactionLabel->get<Label>()->text = extra.empty() ? prompt : prompt + "\n" + extra;
    interactionLabelTargetScale = interactionLabelLargestScale;
}

void DefaultHUD::deactivateReticle() {
    reticle->get<Picture>()->sprite = inactiveReticle;
    interactionLabel->get<Label>()->text.clear();
    interactionLabelTargetScale = interactionLabelSmallestScale;
}

void DefaultHUD::showHint(const std::string& text, HintLayout layout) {
    interaccionNumero = layout;
    setMouseHints(text);
}

void DefaultHUD::setMouseHints(const std::string& text) {
    if (!controlHintUIEnabled) return clearHints();
    if (interaccionNumero == kDrop) {
        dropitemHint->setHint(text);
    } else {
        // When docking, the text passed in belongs to the way out and goes to unDockHint below, so
        // this hint shows the fixed HideSilla instead.
        interactHint->setHint(interaccionNumero == kDock ? HideSilla : text);
    }
    if (interaccionNumero != kInteract && interaccionNumero != kInteractAndDrop) unDockHint->setHint(text);
}

void DefaultHUD::clearHints() {
    for (const Ref<UIHint>& hint : {interactHint, dropitemHint, unDockHint}) hint->setHint("");
}

void DefaultHUD::hideAllUI() {
    for (const Ref<UIHint>& hint : {interactHint, dropitemHint, unDockHint}) hint->setHintVisibility(false);
    // unhideAllUI does not bring this button back; it needs a showBarrelButton call of its own.
    showBarrelButton(false);
    showReticleAndLabel(false);
}

void DefaultHUD::unhideAllUI() {
    const HintLayout layout = interaccionNumero;
    // kInteract shows the first hint alone, kDrop the second alone, kInteractAndDrop both, and
    // kNone neither.
    interactHint->setHintVisibility(layout != kDrop && layout != kNone);
    // With kUse the drop hint keeps whatever visibility it had.
    if (layout != kUse) dropitemHint->setHintVisibility(layout == kDrop || layout == kInteractAndDrop);
    // Docking hides every hint, and the way out has to show again wherever he looks.
    if (layout == kDock || myHUDData->dockedRightNow) unDockHint->setHintVisibility(true);
    showReticleAndLabel(true);
}

void DefaultHUD::showReticleAndLabel(bool shown) {
    // While a photo is held the reticle stays hidden, even when the rest of the interface returns.
    reticle->get<Picture>()->enabled = shown && reticleEnabled && myHUDData->heldType != eInteractionType::PHOTO;
    Label& label = *interactionLabel->get<Label>();
    label.enabled = shown && interactionTextEnabled;
    // Emptied on showing as well as on hiding, so an old prompt does not reappear; activateReticle
    // has to fill it afterwards.
    label.text.clear();
}

void DefaultHUD::showBarrelButton(bool shown) {
    if (barrelActivatorButton) barrelActivatorButton->object().setActive(shown);
}

}  // namespace vant
