#include "player/hud/DefaultHUD.h"
#include "scenes/kit/player/player_parts.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

constexpr int kHudOrder = -1;

Object& addHideIcon(Object& screen) {
    Picture& shade = wash(screen, "Hiding", colors::black.withAlpha(0.7f));
    shade.sprite = vignetteSprite();
    shade.keepsAspect = false;
    Picture& symbol = at(icon(safeArea(shade.object()), Icon::Hidden, 56, kAccent), anchor::left, {44, 110});
    at(hudText(symbol.object(), "Hud/hidden", kCaptionSize), anchor::bottom, {0, -26}, {130, 24});
    shade.object().setActive(false);
    return shade.object();
}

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
    hud.hideIcon = addHideIcon(root);

    hud.reticle = icon(root, Icon::Dot, 26, colors::white.withAlpha(0.85f)).object();
    hud.inactiveReticle = spriteOf(Icon::Dot);
    hud.activeReticle = spriteOf(Icon::Ring);
    hud.unavailableReticle = spriteOf(Icon::Blocked);

    Label& prompt = at(hudText(root, "", 20), anchor::center, {0, -66}, {560, 70});
    prompt.style.alignment = anchor::top;
    hud.interactionLabel = prompt.object();

    hud.notificationLabel = at(hudText(root, "", 21), anchor::center, {0, 130}, {760, 40}).object();
    hud.defaultDiaryColor = kAccent;
    giveTips(hud);

    kit.hud = hud;
    kit.hudCanvas = root.get<Canvas>();
}

}  // namespace vant
