/*
 * Builds wall panels that give a hint in return for a video, one kind for puzzles and one for
 * hidden objects. Both start from addWallPanel and both listen to hintEarned, so a panel also
 * hears of rewards that another one asked for. Each listener therefore checks the shared
 * pistaPedida and pideObjeto before it pays out. The stage needs its adverts and hintPanels before
 * a panel is added.
 */
#include "flow/game/GameGestor.h"
#include "flow/hints/GesRewarPista.h"
#include "flow/hints/GestorPuzzle.h"
#include "frontend/adverts/AdsGestion.h"
#include "platform/physics/collider.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/items/usables.h"
#include "scenes/kit/stage/hints.h"
#include "scenes/kit/stage/stage_parts.h"

namespace vant {

using namespace style;

namespace {

constexpr Vec3 kPanelSize{0.9f, 0.6f, 0.06f};
/// A hint number that leads nowhere, so that a panel's video draws no way to the target that was asked for last.
constexpr int kNoTarget = -1;

// References for use while a panel is being built; the listeners that outlive the build keep a Ref
// instead.
struct WallPanel {
    Object& root;
    Object& face;
    Label& text;
    TarnInteraccionActivar& usable;
};

WallPanel addWallPanel(const LevelStage& stage, std::string name, const Placement& at) {
    Object& root = placeObject(std::move(name), at);
    // Half the depth, 0.03, in front of the root, so that the back of the case lies at the
    // placement.
    const Vec3 middle = kForward * (kPanelSize.z / 2);
    showModel(root, Shapes().paint(0x23272e).box(middle, kPanelSize, 0.012f));
    root.add<BoxCollider>(kPanelSize, middle);

    // 420 by 270 at a width of 0.84 gives a height of 0.54, which leaves a rim of 0.03 on each
    // side of the case.
    Object& face = worldScreen(root, "Screen", {420, 270}, kPanelSize.x - 0.06f);
    // The extra 0.003 keeps the screen off the front of the case, where the two surfaces would
    // flicker.
    face.setLocalPosition(kForward * (kPanelSize.z + 0.003f));
    face.setLocalAngles({0, 180, 0});
    wash(face, "Glass", Color::hex(0x0d1a24));
    Label& label = style::at(text(face, "Stage/panel/offer"), anchor::top, {0, -14}, {384, 130});

    TarnInteraccionActivar& usable = makeUsable(root, {.prompt = "Stage/panel/use"});
    usable.ActivationEvent.add([adverts = stage.adverts] { adverts->pideObjeto = kNoTarget; });
    return {root, face, label, usable};
}

Picture& addEmblem(Object& face, Icon symbol) { return at(icon(face, symbol, 60, kAccent), anchor::bottom, {0, 14}); }

}  // namespace

PistaPuzzle& addPuzzleHintPanel(const LevelStage& stage, const std::string& key, const Placement& at) {
    const WallPanel wall = addWallPanel(stage, "HintPanel", at);
    auto& panel = wall.root.add<PistaPuzzle>();
    panel.miPista = key;
    panel.miText = wall.text;
    panel.imgVideo = addEmblem(wall.face, Icon::Video);
    panel.imgPuzzle = addEmblem(wall.face, Icon::Bulb);
    // Both emblems sit in the same spot, so only one of them may be enabled at a time.
    panel.imgPuzzle->enabled = false;

    stage.hintPanels->pistas.emplace_back(panel);
    wall.usable.ActivationEvent.add(stage.hintPanels, &GestorPuzzle::Muestrame, Ref(panel));
    stage.adverts->hintEarned.add(panel, [stage, panel = Ref(panel)] {
        if (stage.hintPanels->pistaPedida != panel || stage.adverts->pideObjeto != kNoTarget) return;
        stage.hintPanels->DalePista();
        stage.game->SacaTexto(panel->miPista);
    });
    return panel;
}

GesRewarPista& addHiddenObjectsPanel(const LevelStage& stage, const std::string& key, const Placement& at,
                                     Refs<Object> hidden) {
    const WallPanel wall = addWallPanel(stage, "HiddenObjectsPanel", at);
    addEmblem(wall.face, Icon::Eye);
    auto& panel = wall.root.add<GesRewarPista>();
    panel.objetosCaldera = std::move(hidden);
    panel.AvisoTextVideo = wall.text;
    foundHiddenObject(panel, {});

    // Shared by the two listeners below: the first sets it when a video is asked for here, the
    // second uses it up.
    const auto hasAsked = std::make_shared<bool>(false);
    wall.usable.ActivationEvent.add([stage, hasAsked, panel = Ref(panel)] {
        if (panel->objetosCaldera.empty()) return;
        *hasAsked = true;
        // Without this, a puzzle panel used earlier would still match pistaPedida and take the
        // reward for itself.
        stage.hintPanels->pistaPedida = {};
        stage.adverts->QuestMostrar();
    });
    stage.adverts->hintEarned.add(panel, [stage, key, hasAsked, panel = Ref(panel)] {
        const bool askedLast = !stage.hintPanels->pistaPedida && stage.adverts->pideObjeto == kNoTarget;
        // The exchange stands first so that the flag is cleared even when something else was asked
        // for last. A request that came to nothing can't be paid by a later reward.
        if (!std::exchange(*hasAsked, false) || !askedLast) return;
        stage.game->SacaTexto(key);
        // The advert manager frees the player once more after the reward.
        panel->callLater("VideoCompleto", 0, &GesRewarPista::VideoCompleto);
    });
    return panel;
}

void foundHiddenObject(GesRewarPista& panel, Ref<Object> found) {
    // This has to come first, because the flag below is worked out from the list that is left. An
    // empty `found` serves to set up the panel at the start.
    panel.QuitaEste(found);
    // Despite its name, the flag chooses the offer when it is set.
    panel.noQuedanOcultos = !panel.objetosCaldera.empty();
    panel.CheckSiQuedan();
}

}  // namespace vant
