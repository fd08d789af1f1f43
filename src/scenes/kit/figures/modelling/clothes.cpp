/*
 * Dresses the mannequin by painting the torso itself as trousers and top, then laying hem, belt,
 * collar, tie and buttons over it. Pieces on the front are cut from the torso's form by height and
 * sideways position, so they follow the belly and chest of any physique. Small lifts off the
 * surface decide which piece covers which. The body must be modelled before this, as it supplies
 * the torso form and the joints.
 */
#include "scenes/kit/figures/modelling/look.h"

namespace vant {
namespace {

constexpr int kSides = 14;
constexpr float kBeltLine = 0.04f;

/// A skirt or the tails of a coat. A long one goes with the thighs.
void addHem(Mannequin& mannequin, const Physique& body, uint32_t color, float length, float flare) {
    FigureBuilder& figure = mannequin.figure;
    const Form::Slice top = mannequin.torso.at(kBeltLine);
    const Form::Slice seat = mannequin.torso.at(-0.06f);
    // Wide enough for the thighs as well as the seat: a thigh is at most 0.081 thick at a limb
    // scale of 1, so 0.085 keeps it inside.
    const float wide = std::max(seat.halfWidth, body.legRoot().x + 0.085f * body.limbs) + 0.008f;
    const float front = std::max(seat.front, top.front * 0.92f) + 0.012f;
    // The length is measured down from the hip joint and must exceed 0.06, or the slices would no
    // longer rise.
    const Form hem({{-length, wide + flare, front + flare, seat.back - flare - 0.008f},
                    {-0.06f, wide, front, seat.back - 0.01f},
                    {kBeltLine, top.halfWidth + 0.001f, top.front + 0.001f, top.back - 0.001f}},
                   2.4f);
    // The joint has no offset from the hips, so heights taken from the torso hold here unchanged.
    hem.build(figure.joint("Hem", "Hips", {}).paint(color), kSides);
    // A short hem stays with the hips. On a long one the cloth below -0.15 is shared with the
    // thighs, so that legs don't stride out of it.
    if (length < kLongHem) return;
    figure.share("Hem", "ThighR", [](Vec3 point) { return point.y < -0.15f && point.x > 0; });
    figure.share("Hem", "ThighL", [](Vec3 point) { return point.y < -0.15f; });
}

void addCollar(Shapes& chest, const Form& torso, const Look& look, uint32_t color) {
    const float tall = look.physique.torso;
    // The neck grows with the head, not with the torso, so the collar's ring is sized by the head.
    const float neck = kNeckRadius * look.physique.head;
    Form({{0.525f * tall, neck + 0.022f, neck + 0.016f, -neck - 0.024f},
          {0.565f * tall + 0.02f, neck + 0.008f, neck + 0.004f, -neck - 0.016f}})
        .build(chest.paint(color), 10);
    // Draws one collar point, almost closed at its lower line and wide at the neck, and mirrors it
    // to the other side.
    chest.paint(shaded(color, 1.06f)).mirrored([&] {
        torso.strip(
            chest,
            {{{0.042f, 0.478f * tall}, {0.046f, 0.478f * tall}}, {{0.006f, 0.53f * tall}, {0.068f, 0.535f * tall}}},
            0.013f);
    });
}

// The tie is widest 0.04 above its end and narrows towards the neck, where the knot covers its
// upper edge. Rows go upwards, so the end has to lie well below 0.46 of the torso.
void addTie(Shapes& chest, const Form& torso, float tall, uint32_t color, float end) {
    torso.patch(chest.paint(color),
                {{end, -0.001f, 0.001f}, {end + 0.04f, -0.03f, 0.03f}, {0.505f * tall, -0.011f, 0.011f}}, 0.006f);
    chest.paint(shaded(color, 0.82f))
        .sides(6)
        .ellipsoid(torso.front(0, 0.508f * tall, 0.006f), {0.018f, 0.024f, 0.014f});
}

void addButtons(Shapes& chest, const Form& torso, uint32_t color, std::initializer_list<float> heights) {
    for (float y : heights) torso.spot(chest.paint(color), {0, y}, Vec2(0.008f), 0.005f);
}

void addOpenFront(Shapes& chest, const Form& torso, const Look& look) {
    const Clothes& clothes = look.clothes;
    const float tall = look.physique.torso;
    const float opening = 0.22f * tall;
    const float wide = 0.068f * look.physique.shoulders;
    // The shirt shows in a V from the opening to the neck. Lifts build up the layers: shirt 0.003,
    // tie 0.006, lapels 0.009.
    torso.patch(chest.paint(clothes.shirt),
                {{opening, -0.002f, 0.002f}, {0.46f * tall, -wide, wide}, {0.55f * tall, -0.055f, 0.055f}}, 0.003f);
    // The tie ends at the opening, as if tucked in behind the buttons.
    if (clothes.tie) addTie(chest, torso, tall, clothes.tie, opening);
    addButtons(chest, torso, shaded(clothes.color, 0.45f), {0.185f * tall, 0.1f * tall});
    torso.patch(chest.paint(shaded(clothes.color, 0.55f)), {{kBeltLine, -0.003f, 0.003f}, {opening, -0.002f, 0.002f}},
                0.002f);
    if (clothes.top != Top::Jacket) return;
    chest.paint(shaded(clothes.color, 1.35f)).mirrored([&] {
        // The inner edge keeps close to the shirt's, so no gap shows between them. At 0.43 of the
        // torso the V has opened to 0.875 of its width, and the lapel begins at 0.86.
        torso.patch(chest,
                    {{opening - 0.01f, 0, 0.004f},
                     {0.43f * tall, wide * 0.86f, wide + 0.05f},
                     {0.46f * tall, wide, wide + 0.025f},
                     {0.535f * tall, 0.058f, 0.09f}},
                    0.009f);
        torso.patch(chest, {{0.06f, 0.07f, 0.13f}, {0.075f, 0.07f, 0.13f}}, 0.004f);
    });
}

}  // namespace

void modelClothes(Mannequin& mannequin, const Look& look) {
    const Clothes& clothes = look.clothes;
    const Form& torso = mannequin.torso;
    const float tall = look.physique.torso;
    Shapes& trunk = mannequin.figure.on("Hips");
    // Both bands have a ring at the belt line, so they meet without a gap.
    torso.band(trunk.paint(clothes.trousers), torso.slices().front().y, kBeltLine, kSides);
    torso.band(trunk.paint(clothes.color), kBeltLine, torso.slices().back().y, kSides);

    // A skirt rules out coat tails, even under a jacket. A jacket without a coat gets a hem of
    // 0.12 with no flare, while a coat of 0.8 flares by 0.056.
    if (clothes.skirt > 0) {
        addHem(mannequin, look.physique, clothes.trousers, clothes.skirt, -0.004f);
    } else if (clothes.coat > 0 || clothes.top == Top::Jacket) {
        addHem(mannequin, look.physique, clothes.color, std::max(clothes.coat, 0.12f), clothes.coat * 0.07f);
    }
    if (clothes.belt) {
        // A colour of 0 means no belt, and likewise no tie further down.
        torso.band(trunk.paint(clothes.belt), kBeltLine - 0.015f, kBeltLine + 0.03f, kSides, 0.006f);
        trunk.paint(0xb9a05a).box(torso.front(0, kBeltLine + 0.008f, 0.006f), {0.05f, 0.042f, 0.012f});
    }

    if (clothes.top == Top::Plain) {
        Form::round({{0.54f * tall, 0.074f}, {0.565f * tall + 0.012f, 0.06f}})
            .build(trunk.paint(shaded(clothes.color, 0.75f)), 10);
    } else if (clothes.top == Top::Shirt) {
        addCollar(trunk, torso, look, clothes.color);
        // A breast pocket on the figure's left, which is the negative x side.
        torso.patch(trunk.paint(shaded(clothes.color, 0.85f)),
                    {{0.33f * tall, -0.125f, -0.06f}, {0.4f * tall, -0.125f, -0.06f}}, 0.003f);
        if (clothes.tie) addTie(trunk, torso, tall, clothes.tie, 0.11f * tall);
        // Buttons are left out under a tie, which would hide them.
        if (!clothes.tie)
            addButtons(trunk, torso, shaded(clothes.color, 0.6f), {0.14f * tall, 0.28f * tall, 0.42f * tall});
    } else {
        // The collar belongs to the shirt underneath, hence its colour and not that of the top.
        addCollar(trunk, torso, look, clothes.shirt);
        addOpenFront(trunk, torso, look);
    }
}

}  // namespace vant
