/*
 * Builds the head from a skull of slices and lays the features on its surface. The skull is stored
 * in the mannequin first, because eyes, brows and mouth ask it for points at a given lift, and
 * multiples of one small layer height decide what covers what. Features are spread over joints:
 * "Face" stays still, "Jaw" carries the lower lip and lower teeth, and "Lids" and "Trance" sit at
 * eye height with a skull shifted to match. Surfaces that span two joints are divided between them
 * by tests on their points.
 */
#include "scenes/kit/figures/modelling/look.h"

namespace vant {
namespace {

constexpr uint32_t kDark = 0x120b0b;
constexpr uint32_t kIvory = 0xefe8d4;
constexpr float kLayer = 0.0007f;  // Between things that are painted over each other.

Form skullOf(const Face& face) {
    return Form({{-0.04f, 0.004f, 0.066f, 0.055f},
                 {-0.033f, 0.03f * face.jaw, 0.092f, 0.02f},
                 {-0.008f, 0.054f * face.jaw, 0.1f, -0.02f},
                 {0.036f, 0.036f + 0.035f * face.jaw, 0.102f, -0.062f},
                 {0.066f, 0.078f, 0.101f, -0.082f},
                 {0.125f, 0.079f, 0.101f, -0.098f},
                 {0.165f, 0.072f, 0.091f, -0.092f},
                 {0.198f, 0.05f, 0.06f, -0.068f},
                 {0.215f, 0.002f, 0, -0.004f}},
                2.3f);
}

/// The skull as the eyes' joint sees it, which sits at their height so that squashing it shuts them.
Form fromTheEyes(const Form& skull) {
    std::vector<Form::Slice> slices = skull.slices();
    for (Form::Slice& slice : slices) slice.y -= kRightEye.y;
    // Has to match the squareness in skullOf, or the eyes would leave the surface.
    return Form(slices, 2.3f);
}

void addEye(Shapes& eye, const Form& skull, const Face& face) {
    const float wide = 0.0185f * face.eyeSize;
    const float tall = 0.0105f * face.eyeSize;
    const float slope = std::tan(radians(face.scowl));
    std::vector<Vec2> upper;
    std::vector<Vec2> lower;
    for (float across : {-1.0f, -0.65f, -0.2f, 0.25f, 0.7f, 1.0f}) {
        const float arch = tall * std::sqrt(1 - across * across);
        const float x = kRightEye.x + across * wide;
        // Half an ellipse, flattened and sheared by the scowl. At 20 degrees the slope is 0.36, so
        // the arch keeps 82% of its height and the inner corner of an eye of size 1 drops 4.7 mm.
        // The arch is 0 at both ends, so the upper and lower lines meet there.
        upper.emplace_back(x, arch * (1 - 0.5f * std::abs(slope)) + across * wide * slope * 0.7f);
        lower.emplace_back(x, -arch * 0.9f + across * wide * slope * 0.7f);
    }
    const Vec2 center{kRightEye.x - 0.001f, -0.0004f};
    skull.strip(face.eyesGlow ? eye.glow(Color::hex(face.iris)) : eye.paint(0xf4f1ea), {lower, upper}, 3 * kLayer);
    if (face.eyesGlow) {
        // Ring and pupil can share a layer because the ring's hole, 0.52 of `tall`, is wider than
        // the pupil's 0.24.
        skull.spot(eye.glow(Color::hex(shaded(face.iris, 0.45f))), center, Vec2(tall * 0.72f), 4 * kLayer, 0.72f);
        skull.spot(eye.paint(kDark), center, Vec2(tall * 0.24f), 4 * kLayer);
    } else {
        skull.spot(eye.paint(face.iris), center, Vec2(tall * 0.84f), 4 * kLayer);
        skull.spot(eye.paint(kDark), center, Vec2(tall * 0.42f), 5 * kLayer);
    }
    skull.stroke(eye.paint(kDark), upper, face.lipstick ? 0.0042f : 0.0028f, 6 * kLayer);
}

void addEyes(Mannequin& mannequin, const Face& face) {
    FigureBuilder& figure = mannequin.figure;
    const Form skull = fromTheEyes(mannequin.skull);
    Shapes& eyes = figure.joint("Lids", "Head", {0, kRightEye.y, 0});
    eyes.mirrored([&] { addEye(eyes, skull, face); });

    // These lie under the whites, which are on layer 3, and on the face, so they stay when the
    // lids are squashed. The skin is dimmed to 0.9, or to 0.18 when `sunken` is 1.
    Shapes& sockets = figure.on("Face").paint(shaded(face.skin, 0.9f - 0.72f * face.sunken));
    const Vec2 size = Vec2(0.023f, 0.016f + 0.006f * face.sunken) * face.eyeSize;
    sockets.mirrored([&] { mannequin.skull.spot(sockets, kRightEye, size, 1.5f * kLayer); });

    Shapes& trance = figure.joint("Trance", "Head", {0, kRightEye.y, 0});
    trance.mirrored([&] {
        skull.spot(trance.glow(Color::hex(0x8a2be2)), {kRightEye.x, 0}, Vec2(0.0185f), 8 * kLayer);
        // Both rings come out 4 mm wide, as the holes are 0.75 and 0.5 of the radius.
        for (float radius : {0.016f, 0.008f}) {
            skull.spot(trance.glow(Color::hex(0xeafff4)), {kRightEye.x, 0}, Vec2(radius), 9 * kLayer,
                       1 - 0.004f / radius);
        }
    });

    const Vec3 browAt = mannequin.skull.front(kRightEye.x, kRightEye.y + 0.012f + 0.011f * face.eyeSize, 0.002f);
    figure.jointPair("Brow", "Head", browAt);
    figure.onBoth("Brow", [&](Shapes& brow) {
        // Tested only after the joints are made, so a face without brows still has them.
        if (face.brows <= 0) return;
        const float slope = std::tan(radians(face.scowl));
        std::vector<Vec3> line;
        for (Vec2 point : {Vec2(-0.021f, -0.001f), {0.004f, 0.003f}, {0.025f, -0.003f}}) {
            // Taken on the skull, then made relative to the joint, which sits on the brow itself.
            // A positive slope lowers the end by the nose.
            line.push_back(mannequin.skull.front(browAt.x + point.x, browAt.y + point.y + point.x * slope, 0.002f) -
                           browAt);
        }
        brow.paint(shaded(face.hairColor, 0.75f)).sides(4).tube(line, 0.0048f * face.brows, 0.0026f * face.brows);
    });
}

void addNoseAndEars(Mannequin& mannequin, const Face& face) {
    Shapes& shapes = mannequin.figure.on("Face");
    const float size = face.nose;
    // Behind the skull's front, so that the back of the nose is buried in the face.
    const float base = 0.094f;
    if (size > 0) {
        Form({{0.038f, 0.004f, 0.104f, base},
              {0.044f, 0.0165f * size, 0.104f + 0.02f * size, base - 0.01f},
              {0.054f, 0.0135f * size, 0.104f + 0.022f * size, base - 0.01f},
              {0.098f, 0.006f, 0.103f, base}},
             1.6f)
            .build(shapes.paint(shaded(face.skin, 0.95f)), 8);
    }
    shapes.paint(shaded(face.skin, 0.92f)).sides(6).mirrored([&] {
        shapes.ellipsoid({{0.08f, 0.075f, -0.004f}, {-10, -22, -8}}, {0.008f, 0.025f, 0.016f});
    });
}

struct MouthLine {
    float halfWidth;
    float rise;
    float opening;

    // A parabola that reaches `rise` at the corners and is held there beyond them.
    float heightAt(float x) const { return kMouthHeight + rise * std::min(x * x / (halfWidth * halfWidth), 1.0f); }
    /// `gap` is how far above the line, in the middle; it closes towards the corners.
    Vec2 point(float across, float gap) const {
        return {across * halfWidth, heightAt(across * halfWidth) + gap * (1 - std::pow(std::abs(across), 3.0f))};
    }
    std::vector<Vec2> edge(float gap) const {
        std::vector<Vec2> points;
        for (float across : {-1.0f, -0.8f, -0.55f, -0.28f, 0.0f, 0.28f, 0.55f, 0.8f, 1.0f})
            points.push_back(point(across, gap));
        return points;
    }
};

/// `side` is 1 for the upper row and -1 for the lower.
void addTeeth(Shapes& shapes, const Form& skull, const MouthLine& mouth, float side, bool pointed) {
    // The odd count puts the lower teeth under the gaps of the upper ones: centres at 0, 0.188 and
    // so on against 0.094, 0.282 and so on.
    const int count = side > 0 ? 10 : 9;
    const float half = 0.094f * (pointed ? 1 : 0.86f);
    for (int tooth = 0; tooth < count; ++tooth) {
        const float across = (float(tooth) - float(count - 1) / 2) * 0.188f;
        const float root = side * mouth.opening;
        // Fangs reach past the mouth line by 0.55 of the opening, into the other row, while blunt
        // teeth stop just short of it. The different layers keep the overlapping rows apart.
        const float tip = pointed ? -root * 0.55f : root * 0.06f;
        const float tipHalf = pointed ? 0.004f : half * 0.9f;
        skull.strip(shapes.paint(kIvory),
                    {{mouth.point(across - half, root), mouth.point(across + half, root)},
                     {mouth.point(across - tipHalf, tip), mouth.point(across + tipHalf, tip)}},
                    (side > 0 ? 7 : 6) * kLayer);
    }
}

void addMouth(Mannequin& mannequin, const Face& face) {
    FigureBuilder& figure = mannequin.figure;
    const Form& skull = mannequin.skull;
    const MouthLine mouth{0.024f * face.mouth, face.smile / 1000, face.teeth == Teeth::Hidden ? 0.0012f : 0.0105f};
    Shapes& upper = figure.on("Face");
    Shapes& lower = figure.on("Jaw");
    const float drops = face.teeth == Teeth::Hidden ? 0.7f : 0.86f;  // The share of the mouth's width that opens.

    // The dark of the mouth has its lower edge on the jaw, so it opens as the jaw drops.
    skull.strip(figure.joint("Mouth", "Head", {}).paint(0x2a070a),
                {mouth.edge(-mouth.opening), mouth.edge(mouth.opening)}, 4 * kLayer);
    // Gives the jaw the lower edge without the corners. Of the points that `edge` makes, a share
    // of 0.7 takes those up to 0.55 of the half width, and 0.86 those up to 0.8. The test holds
    // copies, so it does not depend on this function's locals.
    figure.share("Mouth", "Jaw", [mouth, drops](Vec3 point) {
        return std::abs(point.x) < drops * mouth.halfWidth && point.y < mouth.heightAt(point.x) - 1e-4f;
    });
    // The front of the chin follows the jaw, while the back of the skull stays.
    figure.share("Head", "Jaw", [](Vec3 point) { return point.y < kMouthHeight && point.z > 0.015f; });

    const uint32_t lips = face.lipstick ? face.lipstick : shaded(face.skin, 0.74f);
    const float full = face.lipstick ? 0.0065f : 0.0035f;
    skull.strip(upper.paint(lips), {mouth.edge(mouth.opening), mouth.edge(mouth.opening + full * 0.8f)}, 4 * kLayer);
    MouthLine inner = mouth;
    inner.halfWidth *= drops;
    // Squaring keeps the curve the same over the shorter width: at 0.7 a rise of 0.01 becomes
    // 0.0049, just the height of the full line at that place.
    inner.rise *= drops * drops;
    skull.strip(lower.paint(lips), {inner.edge(-mouth.opening - full), inner.edge(-mouth.opening)}, 3 * kLayer);
    if (face.teeth == Teeth::Hidden) return;
    addTeeth(upper, skull, mouth, 1, face.teeth == Teeth::Fangs);
    addTeeth(lower, skull, inner, -1, face.teeth == Teeth::Fangs);
}

void addGlasses(Mannequin& mannequin, uint32_t color) {
    Shapes& frame = mannequin.figure.on("Face").paint(color).sides(3);
    frame.mirrored([&] {
        frame.tube({{0, 0.094f, 0.112f},
                    {0.013f, 0.1f, 0.112f},
                    {0.06f, 0.104f, 0.103f},
                    {0.079f, 0.1f, 0.06f},
                    {0.083f, 0.092f, 0}},
                   0.0032f);
        // The lower rim, which ends beside points of the first tube and so closes the round of the
        // lens.
        frame.tube(
            {{0.012f, 0.1f, 0.112f}, {0.016f, 0.073f, 0.112f}, {0.051f, 0.072f, 0.105f}, {0.059f, 0.103f, 0.103f}},
            0.0024f);
    });
}

}  // namespace

void modelHead(Mannequin& mannequin, const Face& face) {
    FigureBuilder& figure = mannequin.figure;
    // Comes first, as the steps below look up their places on it. They also put shapes on "Face"
    // and "Jaw", so those joints are made before them.
    mannequin.skull = skullOf(face);
    mannequin.skull.build(figure.on("Head").paint(face.skin), 16);
    figure.joint("Face", "Head", {});
    figure.joint("Jaw", "Head", {});

    Form({{-0.085f, kNeckRadius, 0.032f, -0.05f}, {0.04f, kNeckRadius * face.jaw, 0.035f, -0.055f}})
        .build(figure.joint("Neck", "Head", {}).paint(shaded(face.skin, 0.85f)), 8);
    // The lower end goes with the chest, so the neck bends between body and head.
    figure.share("Neck", "Chest", [](Vec3 point) { return point.y < 0; });

    addEyes(mannequin, face);
    addNoseAndEars(mannequin, face);
    addMouth(mannequin, face);
    if (face.glasses) addGlasses(mannequin, face.glasses);
}

}  // namespace vant
