#include "scenes/kit/puzzles/flamethrower.h"

#include "common/layers.h"
#include "flow/game/GameGestor.h"
#include "platform/materials.h"
#include "platform/particles.h"
#include "platform/physics/queries.h"
#include "player/camera/CamController.h"
#include "player/interaction/InteractionManagerScript.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/burnables.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

/// Where the muzzle is, from the camera, while he holds it.
constexpr Vec3 kMuzzleInView{0.19f, -0.26f, 1.08f};
/// The share of the way to a wall before the muzzle at which the flame then starts.
constexpr float kShortOfWall = 0.85f;
/// Where the flame stops before a wall, so that the wall's bumps and the flame's growing puffs do not cut into it.
constexpr float kClearOfWall = 0.4f;
constexpr Color kFlameLight = Color::hex(0xff9038);
/// Of the flame's light. Brighter, it bleaches a wall that is close into a glare that hides what he aims at.
constexpr float kFlameLightIntensity = 0.4f;
/// How much more the flame's puffs grow than a jet's usually do. Bigger, they pile up into a glare along the line of
/// sight.
constexpr float kFlameGrowth = 0.7f;
/// Where the heat bar is, from the middle of the screen: left of the weapon, whose nozzle would hide its end.
constexpr Vec2 kGaugePlace{-170, -150};
/// The dial's needle, from cold to overheated, in degrees about the dial's axis. It turns clockwise as he sees it.
constexpr float kColdNeedle = 70, kHotNeedle = -70;
constexpr Vec3 kDialMiddle{-0.02f, 0.235f, -0.08f};

/// Turns the needle of the weapon's dial with its heat.
class HeatDial : public Component {
public:
    Ref<Lanzallamas> weapon;

private:
    void onLateFrame() override {
        const float heat = clamp01(weapon->currentUseTime / weapon->maxUseTime);
        object().setLocalAngles({0, 0, lerp(kColdNeedle, kHotNeedle, heat)});
    }
};

/// Lets the weapon work only while the player holds it and is free to act, keeps its heat falling while it does not,
/// and shows its heat.
class FlamethrowerGrip : public Component {
public:
    Ref<Lanzallamas> weapon;
    Ref<Object> pickup;
    Ref<InteractionManagerScript> hands;
    Ref<Picture> gauge;
    Ref<ParticleEmitter> jet;

private:
    void onLateFrame() override {
        if (jet->object().isActive()) aimFlame();
        if (weapon->isGameOver) {
            // The flame that ends the game burns on until the ending puts it out.
            weapon->enabled = weapon->isInUse;
        } else {
            isReady() ? weapon->GotWeapon() : weapon->ForceStop();
            // Enabled, it answers its key. Overheated, it refuses that anyway, and has to go on cooling.
            weapon->enabled = isReady() || weapon->IsOverheated();
        }
        // Put down, put away or held through a cutscene, it answers no key, but it goes on cooling all the same.
        if (!weapon->isRunning()) weapon->updateHeat();
        showHeat();
    }

    /// Starts the flame short of a wall that stands before the muzzle, on the same line of sight, and stops it at the
    /// first wall in its way: a flame that went on through would hide behind it, just where it is aimed.
    void aimFlame() {
        Object& flame = jet->object();
        const Object& view = *flame.parent();
        const auto wall =
            castLine(view.position(), view.pointToWorld(kMuzzleInView), kDefaultRayLayers, Triggers::Ignore);
        flame.setLocalPosition(wall ? kMuzzleInView * (kShortOfWall * wall->distance / length(kMuzzleInView))
                                    : kMuzzleInView);
        const auto hit = castRay({flame.position(), flame.forward()}, kInfinity, kDefaultRayLayers, Triggers::Ignore);
        jet->reach = hit ? std::max(hit->distance - kClearOfWall, 0.0f) : kInfinity;
    }

    bool isReady() const {
        return hands->GetCurrentHeldObject() == pickup && !hands->currentDock && timeScale() > 0 &&
               hands->currentInteractionState == eInteractionState::FREE;
    }

    void showHeat() {
        const float heat = weapon->IsOverheated() ? weapon->GetRemainingCooldownTime() / weapon->cooldownTime
                                                  : 1 - weapon->GetRemainingUseTime() / weapon->maxUseTime;
        gauge->object().parent()->setActive(heat > 0 && isReady());
        gauge->setFillAmount(heat);
        gauge->color = weapon->CanUse() ? lerp(kAccent, kDanger, heat) : Color::hex(0x7fc8f0);
    }
};

Shapes flamethrowerModel() {
    Shapes model;
    model.paint(0xb4b8bc).cylinder({{0, 0.17f, 0.1f}, kAlongZ}, 0.022f, 0.6f);
    model.cylinder({{0, 0.17f, 0.33f}, kAlongZ}, 0.04f, 0.2f, 0.008f);
    model.cone({{0, 0.17f, 0.46f}, kAlongZ}, 0.026f, 0.07f, 0.042f);
    model.box({0, 0.17f, -0.12f}, {0.07f, 0.075f, 0.26f}, 0.012f);
    model.paint(paints::charcoal).box({{0, 0.075f, -0.2f}, {18, 0, 0}}, {0.04f, 0.15f, 0.055f}, 0.01f);
    for (int ring = 0; ring < 4; ++ring)
        model.cylinder({{0, 0.17f, 0.26f + 0.045f * float(ring)}, kAlongZ}, 0.042f, 0.012f);
    model.paint(0xe8b830).capsule({{0, 0.06f, 0.04f}, kAlongZ}, 0.06f, 0.32f);
    model.paint(paints::charcoal).cylinder({{0, 0.06f, 0.04f}, kAlongZ}, 0.063f, 0.03f);
    model.sides(6).tube({{0, 0.06f, 0.19f}, {0, 0.07f, 0.27f}, {0, 0.115f, 0.33f}, {0, 0.12f, 0.47f}}, 0.008f);
    model.sides(12).paint(0xc09040).cylinder({kDialMiddle, kAlongZ}, 0.032f, 0.02f);
    return model.glow(0x70a8ff).cone({{0, 0.128f, 0.495f}, {70, 0, 0}}, 0.009f, 0.05f);
}

/// A part of its own, so that the heat's tint of the body leaves its face readable.
void addDial(Object& weapon, Lanzallamas& heat) {
    Object& dial = addPart(weapon, "Dial",
                           Shapes().sides(12).glow(paints::paper).cylinder({{0, 0, -0.003f}, kAlongZ}, 0.025f, 0.018f),
                           kDialMiddle);
    Object& needle =
        addPart(dial, "Needle", Shapes().glow(paints::red).box({0, 0.009f, -0.013f}, {0.004f, 0.02f, 0.002f}));
    needle.add<HeatDial>().weapon = heat;
}

/// On the camera, not on the weapon: what he holds is drawn over the world, and a flame has to stop at walls.
Object& addFlame(Object& view) {
    ParticleEmitter& jet = addEffect(view, Effect::FlameJet, {kMuzzleInView, {-2, -3, 0}});
    // Seen from behind, it has to spread to look like much.
    jet.style.growth *= kFlameGrowth;
    jet.style.cone *= 1.6f;
    Object& flame = jet.object();
    auto& light = flame.addChild("Firelight", kForward * 1.2f).add<Light>();
    light.color = kFlameLight;
    light.intensity = kFlameLightIntensity;
    light.range = 5.5f;
    flame.setActive(false);
    return flame;
}

void buildScorchMark(Object& mark) {
    const MaterialPtr soot = namedMaterial("scorch");
    soot->decal = true;
    mark.add<MeshRenderer>(Shapes().quad(kBack * 0.01f, Vec2(1.3f)).mesh(), soot);
    addEffect(mark, Effect::Hit, {kBack * 0.05f, {-90, 0, 0}});
}

Object& addFlameButton(const PlayerKit& player, Lanzallamas& weapon) {
    Object& corner = *player.controls->parent()->findChild("Buttons");
    Button& button = at(iconButton(corner, "Flame", Icon::Flame, 104), anchor::bottomRight, {-162, 302});
    button.takesFocus = false;
    shortcut(button.object(), MouseButton::Left, PadButton::RightTrigger);
    at(hudText(button.object(), "Flame/button", kCaptionSize), anchor::bottom, {0, -30}, {124, 24});
    button.clicked.add(weapon, &Lanzallamas::ToggleFlameThrower);
    button.object().setActive(false);
    return button.object();
}

Picture& addGauge() {
    Picture& bar = progressBar(safeArea(screen("Heat", screenOrder::Meters)), {220, 12});
    Object& track = at(*bar.object().parent(), anchor::center, kGaugePlace, {220, 12});
    track.name = "HeatGauge";
    at(icon(track, Icon::Flame, 28), anchor::left, {-36, 0});
    track.setActive(false);
    return bar;
}

Label& addBadEndingTitle() {
    Label& label = at(title(screen("BadEnding", screenOrder::Windows), ""), anchor::center, {0, 190}, {900, 80});
    label.color = kDanger;
    label.object().setActive(false);
    return label;
}

}  // namespace

Lanzallamas& addFlamethrower(const LevelStage& stage, const Placement& at) {
    const Wiring wiring;
    const Shapes model = flamethrowerModel();
    auto& pickup = addPickup("Flamethrower", at, {.name = "Flame/name", .model = &model, .throwSpeed = 2.5f});
    pickup.impactSounds = {"ImpactMetal"};
    pickup.pickupRotationOffset = {-2, -5, 0};
    pickup.pickupPositionOffset = {0.08f, -0.27f, 0.02f};
    pickup.OnPickupEvent.add(stage.game, &GameGestor::SacaTexto, "Flame/found");

    Object& view = stage.player.camera->object();
    // An object of its own, because a catch hides the pickup while the bad endings and the melting have to go on.
    Object& works = createObject("FlamethrowerWorks");
    // The grip goes first, so that no flame reaches the boss in the frame in which he has caught the player.
    auto& grip = works.add<FlamethrowerGrip>();
    auto& weapon = works.add<Lanzallamas>();
    weapon.enabled = false;
    weapon.weaponRenderer = pickup.object().get<MeshRenderer>();
    weapon.puntoLlamas = view;
    weapon.llamas = addFlame(view);
    weapon.burnDecalTemplate = {"ScorchMark", buildScorchMark};
    weapon.burnableLayer = LayerMask::of({kBurnableLayer});
    weapon.enemyLayer = LayerMask::of({layers::ChristmasBoss});
    weapon.raycastLayerMask = stage.player.interaction->interactionLayerMask;
    weapon.btnLanzallamas = addFlameButton(stage.player, weapon);
    weapon.textoGameOver = addBadEndingTitle();
    weapon.iceBeganToMelt.add(showThawing);
    addDial(pickup.object(), weapon);

    grip.weapon = weapon;
    grip.pickup = pickup.object();
    grip.hands = stage.player.interaction;
    grip.gauge = addGauge();
    grip.jet = weapon.llamas->get<ParticleEmitter>();
    return weapon;
}

}  // namespace vant
