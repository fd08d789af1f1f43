/*
 * Turns a face's hair settings into shapes laid on the finished skull. Whiskers come first and do
 * not depend on the hairstyle; then None and Fringe stop early, while the other styles get a cap
 * lofted over the skull, plus the extra masses of their style. Positions are looked up on the
 * mannequin's skull and shapes go on the joints "Face" and "Jaw", which modelHead sets up, so that
 * has to run before modelHair.
 */
#include "scenes/kit/figures/modelling/look.h"

namespace vant {
namespace {

// The height of the topmost slice in skullOf, so the two must change together.
constexpr float kCrown = 0.215f;

/// The hair that falls behind the face, down to that height.
void addLocks(Shapes& hair, float end) {
    // Slices go from the bottom up, so `end` has to stay below 0.04. Their fronts reach 0.062 at
    // most, well behind the face at about 0.1.
    Form({{end - 0.004f, 0.03f, -0.03f, -0.06f},
          {end, 0.088f, 0.012f, -0.1f},
          {0.04f, 0.1f, 0.045f, -0.116f},
          {0.125f, 0.098f, 0.062f, -0.12f},
          {0.175f, 0.075f, 0.05f, -0.1f}},
         2.8f)
        .build(hair, 12);
}

/// Two waves from a side parting.
void addBangs(Shapes& hair) {
    hair.sides(8).ellipsoid({{-0.026f, 0.166f, 0.078f}, {-18, -16, 26}}, {0.064f, 0.03f, 0.032f});
    hair.ellipsoid({{0.052f, 0.16f, 0.066f}, {-14, 34, -48}}, {0.046f, 0.022f, 0.028f});
}

void addCurls(Shapes& hair, const Form& skull) {
    hair.sides(6);
    for (int curl = 0; curl < 8; ++curl) {
        // The cosine below tilts the ring: the curl at 20 degrees sits at a height of about 0.181,
        // the one at 200 degrees at about 0.135.
        const float angle = 45.0f * curl + 20;
        hair.sphere(skull.around(0.158f + 0.024f * std::cos(radians(angle)), angle, -0.002f), 0.042f);
    }
    hair.sphere({0, 0.2f, -0.005f}, 0.055f);
}

/// What is left round the back of a bald head.
void addFringe(Shapes& hair, const Form& skull) {
    std::vector<std::vector<Vec3>> rows(3);
    for (float angle = 68; angle <= 292; angle += 22.4f) {
        const float low = lerp(0.04f, 0.1f, std::abs(angle - 180) / 100);
        rows[0].push_back(skull.around(low, angle, 0.002f));
        rows[1].push_back(skull.around(0.125f, angle, 0.017f));
        rows[2].push_back(skull.around(0.155f, angle, 0.001f));
    }
    hair.loft(rows, {0, 0.1f, 0}, false);
}

void addWhiskers(Mannequin& mannequin, const Face& face) {
    if (face.moustache) {
        Shapes& lip = mannequin.figure.on("Face").paint(face.hairColor).sides(5);
        lip.mirrored([&] {
            lip.tube({{0.001f, 0.036f, 0.108f}, {0.022f, 0.033f, 0.105f}, {0.046f, 0.02f, 0.092f}}, 0.0105f, 0.003f);
        });
    }
    if (face.beard <= 0) return;
    const float wide = 0.062f * face.jaw;
    // With a beard of 0.05 the tip is at -0.09 and the next slice at -0.0675, still below the
    // fixed one at -0.028.
    const float end = -0.04f - face.beard;
    // On the jaw, so that it drops with it, while the whiskers on the cheeks stay with the face.
    Shapes& chin = mannequin.figure.on("Jaw").paint(face.hairColor);
    Form({{end, 0.003f, 0.1f + face.beard * 0.4f, 0.09f + face.beard * 0.4f},
          {end + face.beard * 0.45f, wide * 0.7f, 0.108f + face.beard * 0.3f, 0.035f},
          {-0.028f, wide, 0.112f + face.beard * 0.1f, -0.005f},
          {0.001f, wide + 0.004f, 0.103f, -0.015f}})
        .build(chin, 10);
    Shapes& cheeks = mannequin.figure.on("Face").paint(face.hairColor).sides(5);
    cheeks.mirrored([&] {
        cheeks.tube({{wide - 0.012f, -0.025f, 0.05f}, {wide + 0.002f, 0.025f, 0.04f}, {0.077f, 0.1f, 0.025f}},
                    0.014f + face.beard * 0.1f, 0.008f);
    });
}

}  // namespace

void coverSkull(Shapes& shapes, const Form& skull, Vec3 edge, float thickness, float top) {
    constexpr int kSides = 16;
    std::vector<std::vector<Vec3>> rings;
    for (float up : {0.0f, 0.12f, 0.45f, 0.72f, 0.9f, 1.0f}) {
        rings.emplace_back();
        for (int side = 0; side < kSides; ++side) {
            const float angle = 360.0f * side / kSides;
            const float fromFront = std::abs(deltaAngle(0, angle));
            // The line goes from edge.x at 35 degrees to edge.y at 80, and from 90 on to edge.z at
            // 145. Both branches give edge.y beside the ear, so there is no step between them.
            const float start = fromFront < 90 ? smoothStep(edge.x, edge.y, (fromFront - 35) / 45)
                                               : smoothStep(edge.y, edge.z, (fromFront - 90) / 55);
            const float y = lerp(start, kCrown, up);
            Vec3 point = skull.around(y, angle, up == 0 ? 0.001f : up == 1 ? 0 : thickness);
            // The crown gets its thickness upwards instead of outwards: with 0.012 and the default
            // top it ends at 0.227. The edge ring is left out, so it stays on the line close to
            // the skull.
            if (up > 0) point.y += (thickness + top - kCrown) * inverseLerp(0.13f, kCrown, y);
            rings.back().push_back(point);
        }
    }
    shapes.loft(rings, {0, 0.1f, 0});
}

void modelHair(Mannequin& mannequin, const Face& face) {
    addWhiskers(mannequin, face);
    if (face.hair == Hair::None) return;
    Shapes& hair = mannequin.figure.on("Face").paint(face.hairColor);
    if (face.hair == Hair::Fringe) return addFringe(hair, mannequin.skull);

    coverSkull(hair, mannequin.skull, {0.158f, 0.095f, 0.025f}, 0.012f);
    switch (face.hair) {
        case Hair::Swept:
            hair.sides(8).ellipsoid({{0.008f, 0.196f, 0.048f}, {12, 10, -10}}, {0.068f, 0.036f, 0.066f});
            break;
        case Hair::Curly: addCurls(hair, mannequin.skull); break;
        case Hair::Bob: addLocks(hair, -0.005f); break;
        case Hair::Long: addLocks(hair, -0.09f); break;
        case Hair::Bun: hair.sides(8).ellipsoid({0, 0.225f, -0.07f}, {0.056f, 0.05f, 0.054f}); break;
        case Hair::Ponytail:
            hair.sides(6).tube({{0, 0.17f, -0.09f}, {0, 0.16f, -0.14f}, {0, 0.08f, -0.16f}, {0, -0.04f, -0.135f}},
                               0.034f, 0.008f);
            break;
        default: break;
    }
    // Relies on the order of the enum: Bob, Long, Bun and Ponytail get them.
    if (face.hair >= Hair::Bob) addBangs(hair);
}

}  // namespace vant
