/*
 * Builds the heads-up display: the shade for hiding, the reticle, the prompt under it and the line
 * for notices. `DefaultHUD` gets these parts and the keys of its texts, and decides what they
 * show. Two small components follow it in the late frame: one fits a dark plate to the prompt's
 * text, the other switches the hiding symbol by the player's layer.
 */
#include "common/layers.h"
#include "player/hud/DefaultHUD.h"
#include "scenes/kit/player/player_parts.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

// One below the touch controls, which are at 0.
constexpr int kHudOrder = -1;
constexpr Vec2 kPromptSize{560, 70};
constexpr float kPromptTop = -34;
constexpr Vec2 kPromptPadding{20, 8};

/// A dark plate that keeps the prompt readable over paper, snow and ice.
class PromptBacking : public Component {
public:
    Ref<Label> prompt;
    Ref<Picture> plate;

private:
    void onLateFrame() override {
        plate->enabled = prompt->isRunning() && !prompt->text.empty();
        // `exchange` stores the new text and returns the old one, so the text is measured only
        // when it has changed. While the plate is hidden the test stops earlier, and the last
        // fitted text is kept.
        if (!plate->enabled || std::exchange(fittedText_, prompt->text) == prompt->text) return;
        const Vec2 size = prompt->measure(kPromptSize.x);
        // For text 24 high the middle comes at -34 - 12 = -46 and the plate is 32 high, from -30
        // to -62, which leaves 4 above and below the text.
        at(*plate, anchor::center, {0, kPromptTop - size.y / 2}, size + kPromptPadding);
    }

    std::string fittedText_;
};

// The plate is made before the label, so that it lies behind it. It starts off, as there is no
// text yet.
Object& addPrompt(Object& screen) {
    Picture& plate = wash(screen, "PromptBacking", kBackdrop.withAlpha(0.6f));
    plate.cornerRadius = kCornerRadius;
    plate.enabled = false;
    // The position is that of the middle: -34 - 35 = -69, so the box runs from -34 down to -104.
    Label& prompt = at(hudText(screen, "", 20), anchor::center, {0, kPromptTop - kPromptSize.y / 2}, kPromptSize);
    prompt.style.alignment = anchor::top;
    auto& backing = plate.object().add<PromptBacking>();
    backing.prompt = prompt;
    backing.plate = plate;
    return prompt.object();
}

/// Takes back the word "Hidden" when the eye runs out in a hiding place, which lets enemies see him again.
class HiddenBadge : public Component {
public:
    Ref<Object> player;
    Ref<Object> symbol;

private:
    // Runs only while the shade it sits on is active. It switches the symbol alone, so the dark
    // edges stay for as long as he is in the hiding place.
    void onLateFrame() override { symbol->setActive(player->layer() != layers::Player); }
};

Object& addHideIcon(Object& screen, Object& player) {
    Picture& shade = wash(screen, "Hiding", colors::black.withAlpha(0.7f));
    shade.sprite = vignetteSprite();
    // The vignette has to stretch to the shape of the screen.
    shade.keepsAspect = false;
    Picture& symbol = at(icon(safeArea(shade.object()), Icon::Hidden, 56, kAccent), anchor::left, {44, 110});
    at(hudText(symbol.object(), "Hud/hidden", kCaptionSize), anchor::bottom, {0, -26}, {130, 24});
    auto& badge = shade.object().add<HiddenBadge>();
    badge.player = player;
    badge.symbol = symbol.object();
    shade.object().setActive(false);
    return shade.object();
}

// These are keys of texts, not words to show.
void giveTips(DefaultHUD& hud) {
    hud.TipCogerText = "Hud/take";
    hud.TipDosManosYaText = "Hud/handsFull";
    hud.TipDevolverText = "Hud/putBack";
    hud.TipExaminarText = "Hud/examine";
    hud.TipTirarText = "Hud/throw";
    hud.TipAcercarText = "Hud/zoom";
    hud.TipActivarText = "Use/use";
    hud.activateTwoHandsHint = hud.TipDosManosText = "Hud/bothHands";
    hud.TipLeerText = "Use/read";
    hud.TipInventarioText = "Hud/inventory";
    hud.TipAlmacenarText = hud.inventoryHintFromHandPostText = "Hud/store";
}

}  // namespace

void addHud(PlayerKit& kit) {
    Object& root = screen("Hud", kHudOrder);
    auto& hud = root.add<DefaultHUD>();
    // Goes in first, so that the shade lies behind the reticle and the labels. Needs `kit.player`.
    hud.hideIcon = addHideIcon(root, *kit.player);

    hud.reticle = icon(root, Icon::Dot, 26, colors::white.withAlpha(0.85f)).object();
    hud.inactiveReticle = spriteOf(Icon::Dot);
    hud.activeReticle = spriteOf(Icon::Ring);
    hud.unavailableReticle = spriteOf(Icon::Blocked);

    hud.interactionLabel = addPrompt(root);
    hud.notificationLabel = at(hudText(root, "", 21), anchor::center, {0, 130}, {760, 40}).object();
    hud.defaultDiaryColor = kAccent;
    giveTips(hud);

    kit.hud = hud;
    kit.hudCanvas = root.get<Canvas>();
}

}  // namespace vant
