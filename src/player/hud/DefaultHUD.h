#pragma once

#include "platform/ui/picture.h"
#include "player/hud/TarnHud.h"

namespace vant {

class Button;
class UIHint;

/// The game's HUD: the reticle with its prompt, the control hints and the notification line.
class DefaultHUD : public TarnHud {
public:
    /// Which hints are shown, and which of them get the text.
    enum HintLayout { kInteract, kDrop, kNone, kUse, kDock, kInteractAndDrop };

    bool HUDEnabled = true;
    bool reticleEnabled = true;
    bool interactionTextEnabled = true;
    bool controlHintUIEnabled = true;
    bool notificationUIEnabled = true;

    TexturePtr inactiveReticle;
    TexturePtr activeReticle;
    TexturePtr unavailableReticle;
    Ref<Object> reticle;
    Ref<Object> interactionLabel;
    Vec3 interactionLabelTargetScale;
    Vec3 interactionLabelLargestScale;
    Vec3 interactionLabelSmallestScale;
    float interactionLabelScaleChangeFactor = 24;

    Color defaultDiaryColor;
    Ref<Object> notificationLabel;
    Vec3 notificationLabelTargetScale;
    Vec3 notificationLabelLargestScale;
    Vec3 notificationLabelSmallestScale;
    bool fadingNotificationText = true;
    Color defaultNotificationColor;
    Color notificationFadeColor;
    float notificationCounter = 0;
    float notificationDuration = 2.5f;

    Ref<Button> barrelActivatorButton;

    // Keys until initialize translates them.
    std::string TipCogerText;       ///< Take.
    std::string TipDosManosYaText;  ///< Hands full.
    std::string TipDevolverText;    ///< Put back.
    std::string TipExaminarText;    ///< Examine.
    std::string TipTirarText;       ///< Throw.
    std::string TipAcercarText;     ///< Zoom.
    std::string TipActivarText;     ///< Use.
    std::string activateTwoHandsHint;
    std::string TipLeerText;        ///< Read.
    std::string TipDosManosText;    ///< Needs both hands.
    std::string TipInventarioText;  ///< Inventory.
    std::string TipAlmacenarText;   ///< Store.
    std::string inventoryHintFromHandPostText;
    std::string HideSilla;  ///< Hide.

    Ref<UIHint> interactHint;
    Ref<UIHint> dropitemHint;
    Ref<UIHint> unDockHint;
    HintLayout interaccionNumero = kInteract;
    bool manuallyHidingInterface = false;

    void initialize() override;
    void QuitaCosas() override;
    void InteractionStateChangeTo(eInteractionState state) override;
    void ShowNotification(const std::string& message) override;
    /// Switches photo mode on or off. The player lets go of what he holds.
    void PhotoIntera(bool tengo);
    void MenuButton() { logInfo("Me hacen click"); }

private:
    void onFrame() override;
    void updateHUD() override;
    void reportSetUpFaults() const;
    void animateNotification();

    void drawEmptyHanded();
    void drawHoldingPickup();
    void drawHoldingItem();
    void drawPhotoMode();
    /// What is the same whatever he holds. `refusal` is what a thing that needs both hands says.
    void drawWithFullHands(const std::string& refusal);
    bool seesUnarmedBarrel() const;
    void showBarrelButton(bool shown);

    void activateReticle(const std::string& prompt, const std::string& extra = {});
    void deactivateReticle();
    void showHint(const std::string& text, HintLayout layout);
    void setMouseHints(const std::string& text);
    void clearHints();
    void hideAllUI();
    void unhideAllUI();
    void showReticleAndLabel(bool shown);
};

}  // namespace vant
