/*
 * Builds the boss by hanging parts on the figure that `addHunter` makes and handing them to
 * `JumpSanta`, which holds them for use in play. They come in three sets: the ice shield, the fire
 * and smoke of his burning, and the snow, camera and falling head of a catch. Fire, smoke and snow
 * are created inactive and play once activated. Events of the boss and of the animator bring in
 * the skins, the laugh and the other sounds. `addChristmasBoss` puts it all together, in an order
 * that matters for the layers and the hammer.
 */
#include "scenes/kit/enemies/christmas_boss.h"

#include "common/layers.h"
#include "platform/audio.h"
#include "platform/physics/body.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/light.h"
#include "platform/renderer/mesh_renderer.h"
#include "player/camera/CamController.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/items/model.h"

namespace vant {
namespace {

constexpr uint32_t kIce = 0x9fd8f2;
constexpr uint32_t kIceGlint = 0x8fd4f5;

// From row to row he sees and reaches further and moves faster, while `timepoKo` shrinks from 40
// to 18.
const std::vector<EnemyStats> kStats{
    {.attackRange = 1.4f, .lookRange = 6, .walkSpeed = 1.2f, .runSpeed = 2.4f, .timepoKo = 40},
    {.attackRange = 1.5f, .lookRange = 10, .walkSpeed = 1.4f, .runSpeed = 3, .timepoKo = 32},
    {.attackRange = 1.6f, .lookRange = 14, .walkSpeed = 1.7f, .runSpeed = 3.9f, .timepoKo = 25},
    {.attackRange = 1.7f, .lookRange = 18, .walkSpeed = 2, .runSpeed = 4.9f, .timepoKo = 18},
};

/// A ring of crystals that lean outwards from a joint.
struct IcePiece {
    // Has to name a joint of the figure, since `addIcePiece` looks it up under the root and uses
    // it at once.
    const char* joint;
    float height;
    float radius;
    float length;
    float lean;  ///< Degrees from straight up.
    int count;
};

// A lean above 90 points downwards, so the ring at the hips, at 130, hangs like icicles.
constexpr IcePiece kIcePieces[] = {
    {"Chest", 0.2f, 0.28f, 0.55f, 62, 8},  {"Chest", 0, 0.3f, 0.34f, 75, 11},     {"Hips", 0, 0.3f, 0.55f, 130, 11},
    {"HandL", 0.12f, 0.05f, 0.24f, 40, 5}, {"HandR", 0.12f, 0.05f, 0.24f, 40, 5},
};

Object& addIcePiece(Object& root, const IcePiece& piece) {
    Shapes crystals;
    crystals.faceted().sides(5);
    for (int i = 0; i < piece.count; ++i) {
        const float length = piece.length * (i % 2 == 0 ? 1 : 0.65f);
        // Spaces the crystals evenly, half a step off straight ahead: eight of them stand at 22.5,
        // 67.5 and so on to 337.5 degrees.
        const float heading = 360 * (float(i) + 0.5f) / float(piece.count);
        // The lean varies by -10, 0 and 10 degrees in turn, so 62 gives 52, 62 and 72.
        const Quat tilt = euler(piece.lean + float(i % 3 - 1) * 10, heading, 0);
        const Vec3 foot = kUp * piece.height + euler(0, heading, 0) * kForward * piece.radius;
        // Chooses the look of the cone that follows, so it has to come first. Of eight crystals,
        // 0, 3 and 6 glow.
        i % 3 == 0 ? crystals.glow(kIceGlint) : crystals.paint(kIce);
        crystals.cone(Pose{foot + tilt * kUp * (length * 0.35f), tilt}, length * 0.26f, length);
    }
    Object& ice = root.findDescendant(piece.joint)->addChild("Ice");
    showModel(ice, crystals);
    return ice;
}

void addShield(const Hunter& hunter, JumpSanta& boss) {
    for (const IcePiece& piece : kIcePieces) boss.Hielo.emplace_back(addIcePiece(hunter.root, piece));
    // These don't play on activation but wait to be played by hand. `size` also scales the
    // glitter's offset inside the effect, so its centres lie at 1.2, 1.4 and 1.7 m.
    const auto frost = [&](float height, float size) {
        auto& emitter = addEffect(hunter.root, Effect::Frost, kUp * height, size);
        emitter.playOnEnable = false;
        return Ref(emitter);
    };
    boss.partis = frost(0, 1.2f);
    boss.partis2 = frost(0.6f, 0.8f);
    boss.partis3 = frost(1.2f, 0.5f);
    boss.rompehielo = effectTemplate(Effect::IceShatter);
    boss.posRompeHielo = hunter.root;
}

Object& addHiddenEffect(Object& parent, Effect effect, const Placement& at = {}) {
    Object& object = addEffect(parent, effect, at).object();
    object.setActive(false);
    return object;
}

void addGlow(Object& parent, Vec3 position, uint32_t color, float range) {
    auto& light = parent.addChild("Glow", position).add<Light>();
    light.color = Color::hex(color);
    light.intensity = 1.1f;
    light.range = range;
}

void addBurning(const Hunter& hunter, JumpSanta& boss) {
    boss.ragdollJoints = addRagdollJoints(hunter.root, Character::ChristmasBoss);
    boss.partisArdiendo = addHiddenEffect(hunter.root, Effect::Fire);
    // A child of the first fire, as are the sound and the light below, so activating
    // `partisArdiendo` switches them all together.
    addEffect(*boss.partisArdiendo, Effect::Fire, {0, 0.7f, 0.2f}, 1.2f);
    boss.partisArdiendo->add<AmbientSound>().group = "AmbientFire";
    addGlow(*boss.partisArdiendo, {0, 1.2f, 0.7f}, 0xff8a30, 4.5f);
    // He topples backwards.
    boss.partisQuemado = addHiddenEffect(hunter.root, Effect::Smoke, {0, 0.2f, -0.7f});

    const Figure& figure = hunter.figure;
    const auto isBurning = [boss = Ref(boss)](const Animator&) { return boss->ragdollActive; };
    figure.animator->addTransition({.from = "stunned", .to = "burn", .when = isBurning});
    // The handlers hold their own copy of `figure`, because they outlive this call. Getting up
    // restores the skin but not the prop: by then the hammer has been left behind as a pickup.
    boss.collapsed.add([figure] {
        figure.prop->setActive(false);
        figure.renderer->setMaterial(figureSkin(Character::ChristmasBoss, Skin::Charred));
    });
    boss.gotUp.add([figure] {
        figure.renderer->setMaterial(figureSkin(Character::ChristmasBoss, Skin::Own));
        audio::playAt("SantaLaugh", figure.head);
    });
}

/// The player's head, which the hammer sends tumbling whenever this is activated.
class FallingHead : public Component {
    // Velocities are set, not added, so each fall starts alike: backwards at 1.4 m/s, with some
    // roll and pitch. The `Body` is the camera's, so the whole view tumbles.
    void onEnable() override {
        Body& camera = *object().getInParents<Body>();
        camera.setVelocity(object().forward() * -1.4f);
        camera.setAngularVelocity(object().forward() * 1.8f - object().right() * 1.2f);
    }
};

void addCatch(const Hunter& hunter, JumpSanta& boss, Object& camera) {
    // Further off than the others' victims, to leave room for the shaking and the hammer.
    boss.posMainCam = hunter.figure.catchView->addChild("CatchCamera", kBack * 0.25f);
    boss.camDeadCamera = addCarrierCamera(*boss.posMainCam);
    boss.partisNieve = addHiddenEffect(hunter.root, Effect::Blizzard, kUp * 1.4f);
    addGlow(*boss.partisNieve, {0.1f, 0, 1.1f}, 0xa8d4ff, 2.4f);
    hunter.figure.animator->event("grab").add(hunter.mind, &StateController::SuenaSonido, "woosh");
    hunter.figure.animator->event("stare").add(hunter.mind, &StateController::SuenaSonido, "SantaLaugh");
    hunter.figure.animator->event("strike").add(hunter.mind, &StateController::SuenaSonido, "impacto");

    camera.add<Body>(true).angularDamping = 2;
    // Collider and push sit on a child, so that both stay out of play until `blocksFisica` is
    // activated.
    Object& head = camera.addChild("FallingHead");
    head.setLayer(layers::PickupObject);
    head.add<SphereCollider>(0.2f);
    head.add<FallingHead>();
    head.setActive(false);
    boss.blocksFisica = head;
}

}  // namespace

ChristmasBoss addChristmasBoss(const LevelStage& stage, const Placement& at, Refs<Object> round, Object& hammer) {
    const Wiring wiring;
    const Hunter hunter = addHunter({.name = "Boss",
                                     .character = Character::ChristmasBoss,
                                     .at = at,
                                     .round = std::move(round),
                                     .alertSound = "SantaLaugh"});
    auto& boss = hunter.root.add<JumpSanta>();
    boss.statsBoss = kStats;
    addShield(hunter, boss);
    addBurning(hunter, boss);
    addCatch(hunter, boss, stage.player.camera->object());
    // Comes after the shield, fire and snow, so that they get the layer too, and before the hammer
    // becomes a child, which so keeps its own.
    hunter.root.setLayerWithChildren(layers::ChristmasBoss);

    boss.martillo = hammer;
    hammer.setActive(false);
    hammer.setParent(hunter.root);
    // Relative to the boss, so it has to follow `setParent`.
    hammer.setLocalPosition({0, 0.02f, 0.1f});
    makeStageBoss(stage, hunter);
    return {hunter, boss, hunter.root.add<SantaAI>()};
}

}  // namespace vant
