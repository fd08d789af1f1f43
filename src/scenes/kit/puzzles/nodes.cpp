// The corrupt nodes, and the hammer that breaks them.

#include "common/layers.h"
#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "platform/animation.h"
#include "platform/physics/body.h"
#include "player/camera/CamController.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/explosives.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

// The outline of the whole node with its plinth. Above the plinth 1.6 m remain, so each of the
// four tiers is 0.4 m high.
constexpr Vec3 kNodeSize{0.9f, 1.9f, 0.8f};
/// The middle of its base. The fragments fly away from its origin, so that is just behind its face: they go backwards,
/// and not through the player's view.
constexpr Vec3 kFoot{0, -1, -0.3f};
constexpr float kPlinthHeight = 0.3f;
constexpr int kTiers = 4;
constexpr float kTierHeight = (kNodeSize.y - kPlinthHeight) / kTiers;
constexpr float kImpactSeconds = 1.4f;
/// Near enough for the swing to look as if it lands.
constexpr float kNodeReach = 1.6f;

/// The end of its shaft is on the origin, and its head is up and strikes along Z.
Shapes hammerModel() {
    Shapes hammer;
    // The cylinder is centred at 0.3 m and 0.6 m long, so the shaft runs from the origin up to 0.6
    // m.
    hammer.paint(0x8a5a30).sides(8).cylinder({0, 0.3f, 0}, 0.018f, 0.6f);
    hammer.paint(0xb82420);
    for (const float height : {0.04f, 0.11f, 0.18f}) hammer.cylinder({0, height, 0}, 0.02f, 0.035f);
    hammer.paint(0x7a828c).box({0, 0.58f, 0}, {0.11f, 0.115f, 0.24f}, 0.016f);
    return hammer.glow(0x8fd0e8).box({0, 0.58f, 0}, {0.118f, 0.123f, 0.05f});
}

/// Half of one tier, about its own middle.
Shapes moduleModel(int number, bool lit) {
    const Vec3 size{kNodeSize.x / 2 - 0.015f, kTierHeight - 0.025f, kNodeSize.z - 0.06f};
    Shapes part;
    part.paint(number % 3 ? 0x687280 : 0x806068).box({}, size, 0.02f);
    // Sets the colour for the strips and slots drawn after it. Only the lit version glows; the
    // fragments use the dark one.
    lit ? part.glow(number % 2 ? 0xff3424 : 0xb81810) : part.paint(0x301010);
    for (const float z : {-0.2f, 0.0f, 0.2f}) part.box({0, 0, z}, {size.x + 0.012f, size.y - 0.16f, 0.03f});
    // Modules 4 and 5 form the third tier and get a plain front plate instead of slots, as the
    // background of the face that addCasing draws.
    if (number / 2 == 2) return part.box({0, 0, size.z / 2}, {size.x - 0.08f, size.y - 0.08f, 0.012f});
    for (int slot = -1; slot <= 1; ++slot) {
        // Varies the slot widths from module to module: number 0 gets 0.12, 0.19 and 0.26 m from
        // the bottom up. The + 1 keeps the remainder from going negative for slot -1 of module 0.
        const float width = 0.12f + 0.07f * float((number + slot + 1) % 3);
        part.box({0, 0.1f * float(slot), size.z / 2}, {width, 0.025f, 0.012f});
    }
    return part;
}

// Two modules share a tier: number / 2 is the tier and number % 2 the side. Number 5 sits 1.3 m
// above the foot on the +X side, at (0.225, 0.3, -0.3).
Vec3 modulePlace(int number) {
    const float height = kPlinthHeight + kTierHeight * (float(number / 2) + 0.5f);
    return kFoot + Vec3((number % 2 ? 1 : -1) * kNodeSize.x / 4, height, 0);
}

// Builds the node twice from the same places: one lit mesh that shows while it stands, and eight
// dark, separate bodies in an inactive container. As both use modulePlace, the fragments lie just
// where the whole was.
void addCasing(BreakForce& node) {
    Object& root = node.object();
    node.contenedor = root.addChild("Fragments");
    Shapes whole;
    for (int number = 0; number < 2 * kTiers; ++number) {
        whole.add(moduleModel(number, true), modulePlace(number));
        const Shapes dead = moduleModel(number, false);
        Object& fragment = addPart(*node.contenedor, "Fragment", dead, modulePlace(number));
        // Like other loose things, wreckage never pens the player in.
        fragment.setLayer(layers::PickupObject);
        // The smaller box leaves about 4 cm between neighbours side by side, so that the fragments
        // don't start out touching.
        fragment.add<BoxCollider>(dead.bounds().size() * 0.92f);
        auto& body = fragment.add<Body>(true);
        body.mass = 1.4f;
        body.angularDamping = 2;
        node.childRigidbodies.emplace_back(body);
    }
    node.contenedor->setActive(false);
    // The face of whoever is on the list.
    const Vec3 face{0, modulePlace(4).y, kFoot.z + kNodeSize.z / 2 - 0.015f};
    // Draws one slanted eye and its mirror image. At z 0.085 they stand just in front of the
    // plate, whose front is at 0.076.
    whole.glow(0xffe8d0).mirrored([&] { whole.box({face + Vec3(0.2f, 0.04f, 0), {0, 0, 20}}, {0.17f, 0.06f, 0.01f}); });
    node.nodoEntero = showModel(root, whole);
    root.add<BoxCollider>(kNodeSize, kFoot + kUp * (kNodeSize.y / 2));

    // The plinth has its own model, collider and obstacle, apart from both the whole and the
    // fragments. It stops 1 cm below the lowest tier.
    const Vec3 plinthSize{kNodeSize.x + 0.06f, kPlinthHeight - 0.01f, kNodeSize.z + 0.06f};
    Object& plinth = root.addChild("Plinth", kFoot);
    showModel(plinth, Shapes().box(kUp * (plinthSize.y / 2), plinthSize, 0.02f), "hazard");
    addBulk(plinth, plinthSize);

    node.explosion = root.addChild("Wreck", kFoot);
    addEffect(*node.explosion, Effect::Explosion, kUp * 1.2f, 0.3f);
    addEffect(*node.explosion, Effect::Sparks, kUp * 0.4f);
    addEffect(*node.explosion, Effect::Smoke, kUp * 0.3f, 0.6f);
    node.explosion->setActive(false);
}

/// In the player's hands, wherever he stands.
void addSwingingHammer(BreakForce& node, Object& view) {
    // Hangs from the view, so the hammer follows the camera. The renderer starts disabled, and the
    // layer is set once the head is in place so that it reaches the head too.
    Object& arm = view.addChild("HammerSwing", {0.26f, -0.5f, 0.6f});
    node.martilloAnimado = showModel(arm.addChild("Head"), hammerModel());
    node.martilloAnimado->enabled = false;
    arm.setLayerWithChildren(layers::ExamineObject);

    const Vec3 raised{-38, -10, -12}, landed{42, -22, 8}, reach{-0.04f, 0.1f, 0.12f};
    // The head rises slowly until 1.22 s, drops through 80 degrees in 0.18 s, rests on the node
    // and is back in its first pose at 3 s. Both tracks share kImpactSeconds with the "impact"
    // event, so a change there moves the blow and its sound together.
    const Clip swing = Clip("Swing", 3)
                           .turn("Head", Clip::Keys{{0, {}},
                                                    {kImpactSeconds - 0.18f, raised},
                                                    {kImpactSeconds, landed, Ease::In},
                                                    {1.9f, landed + Vec3(0, 0, 7)},
                                                    {2.2f, landed - Vec3(5, 0, 6)},
                                                    {3, {}}})
                           .move("Head", Clip::Keys{{0, {}},
                                                    {kImpactSeconds - 0.18f, {0.08f, 0.16f, 0.05f}},
                                                    {kImpactSeconds, reach, Ease::In},
                                                    {2.2f, reach},
                                                    {3, {}}})
                           .at(kImpactSeconds - 0.2f, "swing")
                           .at(kImpactSeconds, "impact");
    // Sits on the arm, since the clip looks for "Head" below it.
    node.animator = arm.add<Animator>();
    node.animator->addState("Rest").onTrigger("interrumpir", 0);
    node.animator->addState(swing).onTrigger("golpea", 0);
    node.animator->event("swing").add([] { audio::play("woosh"); });
    node.animator->event("impact").add(node, &BreakForce::PlaySound);
    // The burst appears 0.9 m ahead of the view, where the head lands, but takes its direction
    // from the node, so it doesn't tilt with the player's gaze.
    node.animator->event("impact").add([casing = Ref(node.object()), view = Ref(view)] {
        const Vec3 dent = view->pointToWorld(kForward * 0.9f);
        instantiate(effectTemplate(Effect::Hit, 1.5f), dent, casing->rotation() * euler(70, 0, 0));
        audio::playAt("HammerHit", casing);
    });
}

}  // namespace

Object& addHammer(const Placement& at) {
    const Wiring wiring;
    // Lays the hammer on its side with the 0.6 m shaft centred on the placement. The lift of 0.06
    // m is just over half the head's width of 0.118 m, so it rests on the floor.
    const Shapes lying = Shapes().add(hammerModel(), {{0, 0.06f, -0.3f}, {0, 90, 90}});
    auto& hammer = addPickup(
        "Hammer", at,
        {.name = "Blast/hammer", .model = &lying, .tag = tags::Hammer, .throwSpeed = 3, .canBePutBack = false});
    hammer.impactSounds = {"ImpactMetal"};
    hammer.pickupRotationOffset = {-70, 0, 70};
    hammer.pickupPositionOffset = {0.2f, -0.1f, 0.15f};
    hammer.OnPickupEvent.add([] { GameGestor::Instance->SacaTexto("Blast/hammerFound"); });
    return hammer.object();
}

BreakForce& addNode(PuzzExplode& puzzle, const PlayerKit& player, const Placement& at) {
    const Wiring wiring;
    // Shifts the origin so that the foot ends up on `at`: for a placement at zero without rotation
    // the origin is at (0, 1, 0.3). The offset has to be turned with the node.
    auto& node = createObject("Node", at.position - at.rotation * kFoot, at.rotation).add<BreakForce>();
    node.puzzleManager = puzzle;
    node.torque = 0.4f;
    addCasing(node);
    // Each node hangs a hammer of its own under the same camera, bound to that node's events.
    addSwingingHammer(node, player.camera->object());

    TarnInteraccionActivar& usable = makeUsable(node.object(), {.prompt = "Blast/node", .reach = kNodeReach});
    // Bound ahead of the next listener, which reads the state that this call leaves behind.
    usable.ActivationEvent.add(node, &BreakForce::ActivaSecuenciaRotura);
    // No swing under way after the attempt means that the hammer is lacking, so the player is
    // told. Otherwise the feedback is shown only while no hit has been counted.
    usable.ActivationEvent.add(node, [&node] {
        if (!node.isHammerAnimationInProgress) return GameGestor::Instance->SacaTexto("Blast/needHammer");
        if (node.currentHits == 0) node.ShowHitFeedback();
    });
    return node;
}

}  // namespace vant
