/*
 * Sets up the help for a lost player: a guide line on the floor, a window of hint buttons and
 * icons over items. addHintDevices has to run first, since it fills the stage's hintButtons,
 * itemIcons and hintPanels and the adverts' myPath, on which the other functions rely. A hint is a
 * number: addHint stores its target in the AdsGestion field that kTargets lists under that number,
 * and its button asks for the way by the same number. An item icon has two halves, a small
 * collider that follows the item in the world and a picture on the screen, entered in two parallel
 * lists of ManagerHud.
 */
#include "scenes/kit/stage/hints.h"

#include <array>

#include "common/layers.h"
#include "flow/game/GameGestor.h"
#include "flow/hints/AddItemHud.h"
#include "flow/hints/CollectableSpawner.h"
#include "flow/hints/GestorPuzzle.h"
#include "flow/hints/ManagerHud.h"
#include "frontend/adverts/AdsGestion.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/items/usables.h"
#include "scenes/kit/stage/stage_parts.h"

namespace vant {

using namespace style;

namespace {

constexpr int kHintColumns = 3;
constexpr float kIconSide = 52;
constexpr float kIconRange = 7;
// Kept small so that the sensor meets the hint about where the item's middle is, whatever the
// item's size.
constexpr float kIconTargetSize = 0.08f;
constexpr float kMarkerReach = 1.1f;

/// By hint number.
constexpr std::array<Ref<Object> AdsGestion::*, 17> kTargets{&AdsGestion::snowBoard,  &AdsGestion::crowBard,
                                                             &AdsGestion::cabineta,   &AdsGestion::llaveFlames,
                                                             &AdsGestion::safeBox,    &AdsGestion::codeBox,
                                                             &AdsGestion::passCenter, &AdsGestion::key12,
                                                             &AdsGestion::barriles,   &AdsGestion::activa1,
                                                             &AdsGestion::activa2,    &AdsGestion::activa3,
                                                             &AdsGestion::tanque1,    nullptr,
                                                             &AdsGestion::nodo1,      &AdsGestion::nodo2,
                                                             &AdsGestion::nodo3};

/// Keeps an item's hint on the item. The hint is no child of it, because picking up changes the layer of those.
class ItemFollower : public Component {
public:
    ItemFollower(Object& item, Object& hint, Vec3 offset) : item_(item), hint_(hint), offset_(offset) {}

private:
    void onFrame() override {
        // The item is gone for good. The hint is a child of this object and goes with it.
        if (!item_) {
            destroy(object());
            return;
        }
        // An item that is switched off or held up for examination shows no icon, but the follower
        // keeps running and brings the hint back afterwards.
        hint_->setActive(item_->isActive() && item_->layer() != layers::ExamineObject);
        const Vec3 place = item_->pointToWorld(offset_);
        // An item at rest gives exactly the same place each frame, so its hint's body is left
        // alone.
        if (place != hint_->position()) hint_->setPosition(place);
    }

    Ref<Object> item_, hint_;
    Vec3 offset_;
};

// Overwrites the layer's whole row, its contact with itself included. A second call for the same
// layer undoes the first one, so it can't be used to allow two partners.
void letTouchOnly(int layer, int other) {
    for (int any = 0; any < LayerMask::kLayerCount; ++any) setLayersTouch(layer, any, any == other);
}

/// It is made pitched over by 90 degrees, so its forward axis points at the floor.
void buildMarker(Object& marker) {
    marker.setLayer(layers::GuideMarker);
    marker.add<SphereCollider>(kMarkerReach).setTrigger(true);
    marker.add<Collectable>();
    Shapes arrow;
    // With forward pointing at the floor, negative z is up. The long cone spans 0.40 to 0.70 above
    // the marker and the short one 0.70 to 0.82, base to base.
    arrow.sides(4).glow(kAccent).cone({{0, 0, -0.55f}, {90, 0, 0}}, 0.17f, 0.3f);
    arrow.glow(lerp(kAccent, colors::white, 0.45f)).cone({{0, 0, -0.76f}, {-90, 0, 0}}, 0.17f, 0.12f);
    showModel(marker.addChild("Arrow"), arrow);
    auto& hover = marker.add<ClipPlayer>();
    // Both motions close after 2 s: the sine has run one full period, and the turn has reached 180
    // degrees, at which a four-sided arrow looks the same as at 0.
    hover.add(Clip("Hover", 2)
                  .looping()
                  .move("Arrow", [](float time) { return kForward * (0.08f * std::sin(kPi * time)); })
                  .turn("Arrow", [](float time) { return Vec3(0, 0, 90 * time); }));
    hover.playOnEnable = true;
}

void addGuideLine(AdsGestion& adverts) {
    letTouchOnly(layers::GuideMarker, layers::Player);
    Object& guide = createObject("GuideLine");
    auto& line = guide.add<LineRenderer>();
    line.liesFlat = true;
    line.width = 0.09f;
    line.startColor = line.endColor = kAccent;
    line.enabled = false;
    adverts.myPath = guide.add<CollectableSpawner>();
    adverts.myPath->Path = line;
    // The spawner gets a name and a builder function, not a finished marker.
    adverts.myPath->Destino = {"GuideMarker", buildMarker};
}

void addHintsPanel(LevelStage& stage) {
    AdsGestion& adverts = *stage.adverts;
    const Window window = style::window(screen("Hints", screenOrder::HintsPanel), "HintsPanel", "Stage/hints", 1060);
    closeButton(window).clicked.add(adverts, &AdsGestion::CerrarPistas);
    caption(window.body, "Stage/hints/offer");
    stage.hintButtons = grid(window.body, kHintColumns);
    adverts.avisoText = text(window.body, "");
    adverts.avisoText->color = kAccent;
    adverts.Interners = adverts.avisoText->object();
    // The line for notices stays hidden until a hint button is pressed with no video at hand; see
    // addHint.
    adverts.Interners->setActive(false);
    adverts.PanelPistas = window.root;
    window.root.setActive(false);

    // The game manager switches the outer object; the button itself waits for the level's first hint.
    stage.game->botonVideo = stage.player.controls->addChild("HintsButton");
    Button& open = addControlButton(*stage.game->botonVideo, "Hints", Icon::Bulb, "Stage/hints", Key::I, PadButton::Up);
    at(open, anchor::topLeft, {24, -24}).object().setActive(false);
    open.clicked.add(adverts, &AdsGestion::RemoAviso);
    open.clicked.add(adverts, &AdsGestion::MostrarPistas);
}

void addItemIcons(LevelStage& stage) {
    // The hints' boxes meet only the Hidden layer, which is why the sensor below is put on it.
    letTouchOnly(layers::ItemHint, layers::Hidden);
    Object& root = screen("ItemIcons", screenOrder::ItemIcons);
    stage.game->mManagerHud = stage.itemIcons = root.add<ManagerHud>();
    stage.itemIcons->mcanvas = root.get<Canvas>();
    stage.itemIcons->layerMask = LayerMask::of({layers::Default, layers::Suelo, layers::Prop, layers::VisionBlocker,
                                                layers::QuietSurface, layers::SecondQuietSurface, layers::ItemHint});

    Object& sensor = stage.player.player->addChild("ItemSensor");
    sensor.setLayer(layers::Hidden);
    sensor.add<SphereCollider>(kIconRange).setTrigger(true);
    stage.game->mAddItemHud = sensor.add<AddItemHud>();
    stage.game->mAddItemHud->miManager = stage.itemIcons;
    // Every freeze forbids the icons, and the end of a mere panel or the coffee sequence would not allow them again.
    stage.game->playerFreed.add(stage.game->mAddItemHud, &AddItemHud::ManualActivando, true);
}

}  // namespace

void addHintDevices(LevelStage& stage) {
    addGuideLine(*stage.adverts);
    addHintsPanel(stage);
    addItemIcons(stage);

    Object& panels = createObject("HintPanels");
    auto& chime = panels.add<AudioSource>();
    chime.clip = "Notification";
    // Heard equally loud everywhere, since the object that carries the sound has no place of its
    // own in the level.
    chime.spatialBlend = 0;
    stage.hintPanels = panels.add<GestorPuzzle>();
    stage.hintPanels->misAds = stage.adverts;
}

void addHint(const LevelStage& stage, const std::string& key, Ref<Object> target) {
    const AdsGestion& adverts = *stage.adverts;
    // Takes the first number whose field is still empty: with snowBoard and crowBard set, that is
    // 2. Number 13 has no field and is passed over. When none is free the result is 17, which the
    // other addHint turns down with a log line. The target must not be empty, or the next call
    // would be given the same number.
    const auto free = std::ranges::find_if(kTargets, [&](auto field) { return field && !(adverts.*field); });
    addHint(stage, int(free - kTargets.begin()), key, target);
}

void addHint(const LevelStage& stage, int number, const std::string& key, Ref<Object> target) {
    // The cast makes a negative number huge, so this one test guards both ends of the table.
    if (size_t(number) >= kTargets.size()) {
        logError("The hints panel has no room for \"{}\"", key);
        return;
    }
    // The advice hint has no field, so its target is ignored while its button is still added.
    if (kTargets[number]) (*stage.adverts).*kTargets[number] = target;
    Button& ask = button(*stage.hintButtons, key, Icon::Video);
    ask.clicked.add([adverts = stage.adverts] { adverts->Interners->setActive(!isVideoAtHand()); });
    ask.clicked.add(stage.adverts, &AdsGestion::ShowPathxItem, number);
    // The button made in addHintsPanel has to stay the first child of botonVideo. It appears with
    // the first hint, so a level without hints doesn't show it.
    stage.game->botonVideo->child(0)->setActive(true);
}

// Changes each field that holds `from`, so hints with a common target move together. `from` must
// not be empty: it would match the unused fields and fill them with `to`.
void moveHint(const LevelStage& stage, Ref<Object> from, Ref<Object> to) {
    AdsGestion& adverts = *stage.adverts;
    for (auto field : kTargets) {
        if (field && adverts.*field == from) adverts.*field = to;
    }
}

void endWayOnUse(const LevelStage& stage, TarnInteraccionActivar& usable) {
    // The way is taken from the adverts now, not at the time of use, so the guide line must exist
    // already.
    usable.ActivationEvent.add([way = stage.adverts->myPath, goal = Ref(usable.object())] {
        // Compares places, not objects, because a hint may lead to a spot beside the usable.
        // myDestiny is tested first, as there may be no way at the moment.
        const bool leadsHere =
            way->myDestiny && distance(way->myDestiny->position(), goal->position()) <= way->DisablePathDistance;
        if (leadsHere) way->DisablePath();
    });
}

void addItemIcon(const LevelStage& stage, Object& item) {
    const Ref<Collider> shape = item.get<Collider>();
    // In the item's own axes, so the icon stays on the middle of the shape as the item turns.
    // Without a collider it sits on the item's origin.
    const Vec3 offset = shape ? shape->center() : Vec3(0);
    Object& follower = createObject(item.name + "Icon");
    Object& hint = follower.addChild("Hint", item.pointToWorld(offset));
    hint.setLayer(layers::ItemHint);
    hint.add<Body>(true);
    auto& record = hint.add<itemHud>();
    record.Collider = hint.add<BoxCollider>(Vec3(kIconTargetSize));
    follower.add<ItemFollower>(item, hint, offset);

    Picture& symbol =
        at(wash(stage.itemIcons->object(), "ItemIcon", kBackdrop.withAlpha(0.3f)), anchor::center, {}, Vec2(kIconSide));
    // Half the side, 26 of 52, makes the square a circle.
    symbol.cornerRadius = kIconSide / 2;
    symbol.borderWidth = 4;
    symbol.borderColor = kAccent;
    symbol.enabled = false;
    // The two lists grow together, so that one index means the same item in both.
    stage.itemIcons->hudIcon.emplace_back(record);
    stage.itemIcons->icoHint.emplace_back(symbol);
}

}  // namespace vant
