/*
 * Builds still figures in two ways: shapes modelled here from simple solids, and miniatures made
 * from full characters that are shrunk and stopped in a pose. A figurine is a plinth on the root
 * plus a holder on top of it, which carries either a modelled shape or a character. The pose comes
 * from playing an animator state whose first event switches the animator off again, so the event
 * has to be set up before the state is played.
 */
#include "scenes/kit/figures/ornaments.h"

#include "platform/renderer/mesh_renderer.h"
#include "scenes/kit/figures/figures.h"
#include "scenes/kit/figures/robots.h"
#include "scenes/kit/figures/shadow.h"
#include "scenes/kit/items/model.h"

namespace vant {
namespace {

constexpr uint32_t kCoal = 0x17161a;
constexpr uint32_t kGold = 0xe0b53c;
constexpr float kPlinthHeight = 0.045f;
constexpr float kMiniatureHeight = 0.34f;

void modelSnowmanHead(Shapes& head, bool isCheerful) {
    constexpr float kRadius = 0.21f;
    // Finds the depth of a point on the front of the head by solving the sphere for z, then sinks
    // it by 0.004 so that the coal is embedded. For x 0.075 and y 0.055 that gives about 0.184.
    // The point must lie within kRadius of the middle, or the root is of a negative number.
    const auto onFace = [](float x, float y) {
        return Vec3(x, y, std::sqrt(kRadius * kRadius - x * x - y * y) - 0.004f);
    };
    head.paint(0xeef4fb).sides(12).sphere({}, kRadius);
    head.paint(0xe8741c).sides(6).tube({{0, 0, 0.19f}, {0.01f, -0.02f, 0.39f}}, 0.034f, 0.003f);
    head.paint(kCoal).sides(5).mirrored([&] {
        head.sphere(onFace(0.075f, 0.055f), 0.028f);
        head.tube({onFace(0.03f, isCheerful ? 0.115f : 0.085f), onFace(0.12f, isCheerful ? 0.1f : 0.12f)}, 0.009f);
        // The mouth is a parabola. Cheerful, it climbs from -0.103 at x 0.02 to -0.055 at x 0.1,
        // so the corners turn up; otherwise it drops from about -0.076 to -0.105.
        for (float x : {0.02f, 0.06f, 0.1f})
            head.sphere(onFace(x, isCheerful ? 5 * x * x - 0.105f : -0.075f - 3 * x * x), 0.016f);
    });
    // At this height the head is about 0.136 in radius, just less than the hat's 0.14, so the hat
    // closes round it.
    head.group({{0, 0.16f, 0}, {-6, 0, 10}}, [&] {
        head.sides(12).lathe({}, {{0, 0}, {0.24f, 0}, {0.24f, 0.02f}, {0.14f, 0.02f}, {0.155f, 0.22f}, {0, 0.22f}});
        head.paint(0xa3181d).cylinder({0, 0.045f, 0}, 0.147f, 0.05f);
    });
}

Shapes goldenEgg() {
    Shapes egg;
    egg.paint(kGold).sides(16).lathe({}, {{0.05f, 0}, {0.025f, 0.02f}, {0.02f, 0.045f}});
    egg.lathe({}, {{0, 0.04f},
                   {0.055f, 0.055f},
                   {0.092f, 0.1f},
                   {0.102f, 0.15f},
                   {0.092f, 0.21f},
                   {0.064f, 0.265f},
                   {0.03f, 0.295f},
                   {0, 0.302f}});
    egg.paint(0xfff0b0).sides(12).torus({0, 0.15f, 0}, 0.102f, 0.006f);
    for (float yaw = 0; yaw < 360; yaw += 60)
        egg.glow(Color::hex(0xd0203c)).sides(4).sphere(euler(0, yaw, 0) * Vec3(0, 0.15f, 0.106f), 0.014f);
    return egg;
}

Shapes detonator() {
    Shapes box;
    box.paint(0xa3281f).box({0, 0.08f, 0}, {0.15f, 0.16f, 0.11f}, 0.008f);
    // The last three corners are the first three negated, which makes a zigzag that looks the same
    // upside down. It sits 0.001 in front of the box, whose face is at 0.055.
    box.paint(0xe0b63a).extrude(
        {0, 0.08f, 0.056f},
        {{0.012f, 0.05f}, {0.004f, 0.01f}, {0.028f, 0.01f}, {-0.012f, -0.05f}, {-0.004f, -0.01f}, {-0.028f, -0.01f}},
        0.004f);
    box.paint(0x98a1ab).sides(8).cylinder({0, 0.22f, 0}, 0.008f, 0.13f);
    box.mirrored([&] { box.cylinder({0.05f, 0.168f, 0}, 0.011f, 0.02f); });
    box.paint(0x6b4526).cylinder({{0, 0.29f, 0}, {0, 0, 90}}, 0.015f, 0.16f, 0.004f);
    return box;
}

/// Leaves the figure in the first frame of that state for good.
void freezeIn(Animator& animator, std::string_view state) {
    // The event lies at time 0 and its listener is added before play, so the animator is switched
    // off as soon as the state begins.
    animator.state(state).at(0, "posed");
    animator.event("posed").add(animator, [frozen = Ref(animator)] { frozen->enabled = false; });
    animator.play(state);
}

void addMiniature(Object& holder, Character who, std::string_view state, Skin skin = Skin::Own) {
    const Figure figure = addFigure(holder, who);
    figure.renderer->setMaterial(figureSkin(who, skin));
    // A big head reads better on something so small.
    figure.head->setLocalScale(figure.head->localScale() * 1.3f);
    // Brings characters of different heights to one size: a height of 1.7 gives a scale of 0.34 /
    // 1.7 = 0.2.
    holder.setLocalScale(Vec3(kMiniatureHeight / figure.height));
    freezeIn(*figure.animator, state);
}

}  // namespace

MeshRenderer& addSnowman(Object& root, int number) {
    constexpr uint32_t kScarves[] = {0xb3202a, 0x2a7d4a, 0x2f5fa8};
    Shapes snowman;
    snowman.paint(0xeef4fb).sides(14).ellipsoid({0, 0.34f, 0}, {0.45f, 0.4f, 0.45f}).sphere({0, 0.86f, 0}, 0.31f);
    snowman.group({0, 1.3f, 0}, [&] { modelSnowmanHead(snowman, number % 2 == 0); });
    // The remainder of a negative number is negative or zero, so abs keeps the index within 0 to
    // 2: -4 gives -1 and then scarf 1. Mood goes by even and odd, so the looks repeat after six
    // numbers.
    snowman.paint(kScarves[std::abs(number % 3)]).sides(10).torus({0, 1.13f, 0}, 0.175f, 0.05f);
    snowman.box({{0.13f, 0.99f, 0.255f}, {-24, 24, 6}}, {0.1f, 0.3f, 0.03f}, 0.01f);
    for (float pitch : {-18, 6, 30})
        snowman.paint(kCoal).sides(5).sphere(Vec3(0, 0.86f, 0) + euler(pitch, 0, 0) * kForward * 0.305f, 0.028f);
    snowman.paint(0x54381f).sides(4).mirrored([&] {
        snowman.tube({{0.27f, 0.95f, 0}, {0.5f, 1.02f, 0.05f}, {0.72f, 1.22f, 0.1f}}, 0.022f, 0.007f);
        // Both twigs start from a point on the arm's outer stretch, so they have no gap to the
        // branch.
        snowman.tube({{0.6f, 1.11f, 0.07f}, {0.75f, 1.1f, 0.12f}}, 0.012f, 0.005f)
            .tube({{0.6f, 1.11f, 0.07f}, {0.6f, 1.26f, 0.08f}}, 0.012f, 0.005f);
    });
    addShadow(root, 0.7f);
    return showModel(root, snowman);
}

void addFigurine(Object& root, Figurine which) {
    const Wiring wiring;
    Shapes plinth;
    plinth.paint(0x241f2b).sides(16).cylinder({0, kPlinthHeight / 2, 0}, 0.12f, kPlinthHeight, 0.006f);
    plinth.paint(kGold).cylinder({0, kPlinthHeight / 2, 0}, 0.122f, 0.01f);
    showModel(root, plinth);

    // The holder takes the miniature's scale, which leaves the plinth and the root at their own
    // size.
    Object& holder = root.addChild("Miniature", {0, kPlinthHeight, 0});
    switch (which) {
        case Figurine::Hunter: addMiniature(holder, Character::AgentGuard, "point"); break;
        case Figurine::Dorn: addMiniature(holder, Character::FactionMember, "arms crossed"); break;
        case Figurine::StoneDorn: addMiniature(holder, Character::FactionMember, "salute", Skin::Stone); break;
        case Figurine::Gul: addMiniature(holder, Character::SmallEnemy, "wave"); break;
        case Figurine::UglyGul: addMiniature(holder, Character::SmallEnemy, "shocked", Skin::Spectre); break;
        case Figurine::Ripper: addMiniature(holder, Character::DarkBoss, "run"); break;
        case Figurine::Boss: addMiniature(holder, Character::OfficeBoss, "arms crossed"); break;
        case Figurine::Jester: addMiniature(holder, Character::OfficeBoss, "dance", Skin::Jester); break;
        case Figurine::GoldenEgg: showModel(holder, goldenEgg()); break;
        case Figurine::Detonator: showModel(holder, detonator()); break;
        case Figurine::Cleaner:
            holder.setLocalScale(Vec3(0.2f));
            freezeIn(addCleaningRobot(holder), "idle");
            break;
    }
}

}  // namespace vant
