/*
 * Builds the page of tips and the terminals that announce it. addTips hands the page, one hidden
 * text per key and the corner button to GestorCables, and its SwitchPanel answers both the corner
 * button and the page's close button. Reading a terminal calls PanelFound on that same
 * GestorCables, which thus holds the state that the terminals share.
 */
#include "flow/game/GameGestor.h"
#include "platform/input/devices.h"
#include "platform/ui/button.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/puzzles/power.h"
#include "scenes/kit/stage/stage_parts.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

void addTerminal(const LevelStage& stage, GestorCables& cables, const Placement& at) {
    Object& terminal = placeObject("TipTerminal", at);
    Shapes model;
    model.sides(6).paint(paints::casing).cylinder({{0, 0, 0.03f}, kAlongZ}, 0.3f, 0.06f, 0.01f);
    showModel(terminal, model.glow(0x061a24).cylinder({{0, 0, 0.04f}, kAlongZ}, 0.25f, 0.05f));
    Object& unread = addLettering(terminal, "?", {0, 0, 0.07f}, 0.34f, paints::cyan).object();

    auto& read = addHandle(terminal, "Screen", {0, 0, 0.05f}, {0.56f, 0.56f, 0.1f},
                           {.prompt = "Tips/download", .once = true, .sound = "Notification"});
    read.ActivationEvent.add(cables, &GestorCables::PanelFound);
    read.ActivationEvent.add(stage.game, &GameGestor::SacaTexto, "Tips/added");
    // The question mark and the handle both go after one reading, while the hexagonal body stays
    // as decor with nothing left to use.
    read.ActivationEvent.add(unread, &Object::setActive, false);
    read.ActivationEvent.add(read.object(), &Object::setActive, false);
}

}  // namespace

void addTips(const LevelStage& stage, GestorCables& cables, const std::vector<std::string>& keys,
             const std::vector<Placement>& terminals) {
    const Wiring wiring;
    const Window page = window(screen("TipsScreen", screenOrder::HintsPanel), "TipsPage", "Tips/title", 860);
    Button& close = closeButton(page);
    close.object().name = "TipsClose";
    close.clicked.add(cables, &GestorCables::SwitchPanel);
    for (const std::string& key : keys) {
        Object& tip = text(page.body, key, anchor::left).object();
        // The texts enter tipsPanel in the order of the keys, so reordering the keys changes which
        // text an index there means.
        tip.setActive(false);
        cables.tipsPanel.emplace_back(tip);
    }
    cables.btnPanelMenu = page.root;
    page.root.setActive(false);

    Button& open = addControlButton(*stage.player.controls, "Tips", Icon::Info, "Tips/button", Key::T, PadButton::Left);
    open.clicked.add(cables, &GestorCables::SwitchPanel);
    cables.btnPanelInfo = at(open, anchor::topLeft, {24, -136}).object();
    // The button starts hidden, like the page, and addTips itself shows neither of them.
    cables.btnPanelInfo->setActive(false);

    for (const Placement& terminal : terminals) addTerminal(stage, cables, terminal);
}

}  // namespace vant
