/*
 * Builds a person's skeleton and flesh from a look. One mannequin passes through body, clothes,
 * head and hair, then through the role's own details, and is finished into a model. The body has
 * to come first, since it makes the joints that later steps paint on and the torso form that
 * clothes are cut from. Joint offsets and limb lengths come from the same physique values, so
 * limbs still meet their joints when proportions change.
 */
#include "scenes/kit/figures/modelling/look.h"

namespace vant {
namespace {

constexpr int kLimbSides = 8;
// Height of the finger joints below the wrist. The palm reaches down to -0.096, so the fingers
// begin inside it and leave no gap when they bend.
constexpr float kKnuckles = -0.085f;

// Positions are relative to the parent joint, and a parent is made before its children. A pair
// makes two joints, with R or L added to the name.
void addSkeleton(FigureBuilder& figure, const Physique& body) {
    figure.joint("Hips", "", {0, body.hipHeight(), 0});
    figure.joint("Chest", "Hips", {0, body.chestAboveHips(), 0});
    figure.joint("Head", "Chest", body.headOnChest());
    figure.bone("Head").scale = Vec3(body.head);
    figure.jointPair("Arm", "Chest", body.shoulderOnChest());
    figure.jointPair("Forearm", "Arm", {0, -body.upperArm(), 0});
    figure.jointPair("Hand", "Forearm", {0, -body.forearm(), 0});
    // Hand size is a scale on the bone, so addHands can model every hand with the same numbers.
    figure.bone("HandR").scale = figure.bone("HandL").scale = Vec3(body.hands);
    figure.jointPair("Fingers", "Hand", {0, kKnuckles, 0});
    figure.jointPair("Index", "Hand", {0, kKnuckles, 0.028f});
    figure.jointPair("Thigh", "Hips", body.legRoot());
    figure.jointPair("Shin", "Thigh", {0, -body.thigh(), 0});
    figure.jointPair("Foot", "Shin", {0, -body.shin(), 0});
}

// A limb is given as centre, radius, length and mass, then its joint limits in degrees. The masses
// add up to 74: 37 for hips, chest and head, and 18.5 for the arm and leg of each side.
void addRagdollLimbs(FigureBuilder& figure, const Physique& body) {
    const float trunk = 0.125f * body.waist + body.belly / 3;
    figure.bone("Hips").limb = {{0, 0.02f, 0}, trunk, 0.3f, 14};
    figure.bone("Chest").limb = {{0, 0.2f * body.torso, 0}, trunk, 0.38f * body.torso, 18, -15, 35, 15};
    figure.bone("Head").limb = {{0, 0.09f, 0.005f}, 0.1f, 0.24f, 5, -30, 35, 35};
    for (const std::string side : {"R", "L"}) {
        // Centres the limb half its length below the joint, so its upper end stays at the joint
        // whatever the length.
        const auto hang = [&](const char* name, float length, float radius, float mass, Vec3 limits) {
            figure.bone(name + side).limb = {
                {0, -length / 2, 0}, radius * body.limbs, length, mass, limits.x, limits.y, limits.z};
        };
        hang("Arm", body.upperArm(), 0.05f, 3, {-120, 50, 75});
        // Hands and feet have no limb of their own, so forearm and shin are lengthened to cover
        // them. An elbow bends only to the negative side and a knee only to the positive.
        hang("Forearm", body.forearm() + 0.1f, 0.045f, 2.5f, {-130, 0, 0});
        hang("Thigh", body.thigh(), 0.075f, 8, {-95, 20, 25});
        hang("Shin", body.shin() + 0.06f, 0.06f, 5, {0, 125, 0});
    }
}

// Slices are height, half width, front and back, from the crotch up to the neck, and must stay in
// rising order. Heights from the waist up stretch with the torso while those of the pelvis are
// fixed. The belly is added to the front alone, in full at the waist and less above and below:
// with a waist of 1 and a belly of 0.1 the front there is 0.205 and the back stays at -0.092.
Form torsoOf(const Physique& body) {
    const float tall = body.torso;
    const float deep = (body.shoulders + body.waist) / 2;
    const float seat = (1 + body.hips) / 2;
    return Form({{-0.115f, 0.03f, 0.02f, -0.03f},
                 {-0.06f, 0.168f * body.hips, 0.088f * seat + body.belly * 0.2f, -0.112f * seat},
                 {0.04f, 0.08f * (body.hips + body.waist), 0.1f * body.waist + body.belly * 0.75f, -0.105f * seat},
                 {0.12f * tall, 0.152f * body.waist, 0.105f * body.waist + body.belly, -0.092f * body.waist},
                 {0.23f * tall, 0.16f * deep, 0.113f * deep + body.belly * 0.85f, -0.097f * deep},
                 {0.35f * tall, 0.178f * body.shoulders, 0.124f * deep + body.bust + body.belly * 0.3f, -0.11f * deep},
                 {0.46f * tall, 0.19f * body.shoulders, 0.094f * deep, -0.103f * deep},
                 {0.515f * tall, 0.165f * body.shoulders, 0.062f * deep, -0.08f * deep},
                 {0.565f * tall, 0.045f, 0.04f, -0.045f}},
                2.4f);
}

/// From (share of the length, radius) pairs, from the far end up to the joint, where it is rounded off.
Form limbForm(float length, float thickness, std::vector<Vec2> profile) {
    // Turns shares into heights below the joint: {1, 0.042} on a limb 0.3 long with thickness 1
    // becomes (-0.3, 0.042).
    for (Vec2& point : profile) point = {-point.x * length, point.y * thickness};
    const float top = profile.back().y;
    // Closes the far end with a tiny ring half a radius further down, here at -0.321. The next
    // line closes the top above the joint, so that neighbouring limbs overlap when they bend. The
    // profile has to run upwards, hence one insertion at each end.
    profile.insert(profile.begin(), {profile.front().x - profile.front().y * 0.5f, 0.002f});
    profile.insert(profile.end(), {{top * 0.65f, top * 0.72f}, {top * 0.95f, 0.002f}});
    return Form::round(profile);
}

void addArms(FigureBuilder& figure, const Look& look) {
    const Physique& body = look.physique;
    const Clothes& clothes = look.clothes;
    // A waistcoat has no sleeves, so the arms show the shirt.
    const uint32_t sleeve = clothes.top == Top::Waistcoat ? clothes.shirt : clothes.color;
    figure.onBoth("Arm", [&](Shapes& arm) {
        limbForm(body.upperArm(), body.limbs, {{1, 0.042f}, {0.45f, 0.052f}, {0, 0.056f}})
            .build(arm.paint(sleeve), kLimbSides);
    });
    figure.onBoth("Forearm", [&](Shapes& arm) {
        // A bare forearm is thinner than a sleeved one, which leaves a visible edge where the
        // short sleeve ends.
        const float slim = clothes.shortSleeves ? 0.86f : 1;
        const Form form = limbForm(body.forearm(), body.limbs * slim, {{1, 0.031f}, {0.3f, 0.044f}, {0, 0.043f}});
        form.build(arm.paint(clothes.shortSleeves ? look.face.skin : sleeve), kLimbSides);
        if (clothes.top == Top::Jacket) {
            // The shirt's cuff, from just past the wrist to 0.02 above it, lifted by 0.002 so that
            // the sleeve doesn't cover it.
            form.band(arm.paint(clothes.shirt), -body.forearm() - 0.004f, -body.forearm() + 0.02f, kLimbSides, 0.002f);
        }
    });
}

void addFinger(Shapes& hand, float z, float length, const Look& look) {
    // The finger curls towards the palm, which is on the negative x side, and the growing factors
    // on z spread the fingers slightly.
    const Vec3 middle{-0.006f, -0.55f * length, z * 1.1f};
    const Vec3 tip{-0.03f, -0.95f * length, z * 1.15f};
    hand.paint(look.clothes.gloves ? look.clothes.gloves : look.face.skin).sides(4);
    hand.tube({{0, 0.008f, z}, middle, tip}, 0.0115f, 0.008f);
    if (look.clothes.claws) hand.paint(0xcfc6b0).tube({tip, tip + Vec3(-0.04f, -0.035f, 0)}, 0.008f, 0.001f);
}

/// A hand hangs with its palm to the thigh and its thumb forward.
void addHands(FigureBuilder& figure, const Look& look) {
    const float length = look.clothes.claws ? 0.11f : 0.08f;
    figure.onBoth("Hand", [&](Shapes& hand) {
        hand.paint(look.clothes.gloves ? look.clothes.gloves : look.face.skin);
        Form({{-0.096f, 0.002f, 0.03f, -0.03f},
              {-0.082f, 0.015f, 0.043f, -0.043f},
              {-0.035f, 0.019f, 0.04f, -0.038f},
              {0.012f, 0.018f, 0.023f, -0.023f}},
             2.6f)
            .build(hand, kLimbSides);
        // The thumb starts near the wrist and runs forward along z, away from the other fingers.
        hand.sides(4).tube({{-0.004f, -0.02f, 0.02f}, {-0.018f, -0.055f, 0.052f}, {-0.03f, -0.092f, 0.056f}}, 0.016f,
                           0.009f);
    });
    // The index has its own joint so that it can point alone; the other three share one. Seen from
    // the hand it sits at z = 0.028 + 0.002, in front of the others at 0.009, -0.01 and -0.029.
    figure.onBoth("Index", [&](Shapes& finger) { addFinger(finger, 0.002f, length, look); });
    figure.onBoth("Fingers", [&](Shapes& fingers) {
        for (Vec2 finger : {Vec2(0.009f, 1.08f), {-0.01f, 1}, {-0.029f, 0.82f}})
            addFinger(fingers, finger.x, length * finger.y, look);
    });
}

void addLegs(FigureBuilder& figure, const Look& look) {
    const Physique& body = look.physique;
    const Clothes& clothes = look.clothes;
    const bool bare = clothes.skirt > 0;
    const uint32_t color = bare ? shaded(look.face.skin, 0.85f) : clothes.trousers;
    const float thickness = body.limbs * (bare ? 0.9f : 1);
    figure.onBoth("Thigh", [&](Shapes& leg) {
        // The thigh takes the colour of what hangs over it, so it doesn't stand out if it pokes
        // through in a stride. For a skirt that is the trousers' colour, which addHem's caller
        // uses for the skirt as well.
        leg.paint(clothes.coat >= kLongHem ? clothes.color : clothes.trousers);
        limbForm(body.thigh(), thickness, {{1, 0.06f}, {0.35f, 0.081f}, {0, 0.08f}}).build(leg, kLimbSides);
    });
    figure.onBoth("Shin", [&](Shapes& leg) {
        const Form form = limbForm(body.shin(), thickness, {{1, bare ? 0.034f : 0.048f}, {0.3f, 0.062f}, {0, 0.06f}});
        form.build(leg.paint(color), kLimbSides);
        // Covers the lower 55 percent of the shin and lies 0.007 outside it.
        if (clothes.boots) form.band(leg.paint(clothes.shoes), -body.shin(), -0.45f * body.shin(), kLimbSides, 0.007f);
    });
    figure.onBoth("Foot", [&](Shapes& foot) {
        // Feet shrink less than legs do. The width stops at 0.039, and the square root holds the
        // length back: a thickness of 0.64 gives a toe at 0.148, not 0.118.
        const float wide = 0.05f * std::max(thickness, 0.78f);
        const float toe = 0.185f * std::sqrt(thickness);
        const Form shoe({{-0.08f, 0.002f, toe - 0.02f, -0.05f},
                         {-0.079f, wide, toe, -0.065f},
                         {-0.062f, wide, toe, -0.066f},
                         {-0.032f, wide * 0.92f, toe * 0.82f, -0.064f},
                         {-0.008f, wide * 0.85f, 0.065f, -0.055f},
                         {0.02f, wide * 0.7f, 0.04f, -0.04f}},
                        2.5f);
        // The dark sole and the shoe above it meet at -0.062, which is also a slice, so both bands
        // have the same ring there.
        shoe.band(foot.paint(0x100e0d), -0.08f, -0.062f, kLimbSides);
        shoe.band(foot.paint(clothes.shoes), -0.062f, 0.02f, kLimbSides);
    });
}

}  // namespace

void modelBody(Mannequin& mannequin, const Look& look) {
    FigureBuilder& figure = mannequin.figure;
    addSkeleton(figure, look.physique);
    addRagdollLimbs(figure, look.physique);
    mannequin.torso = torsoOf(look.physique);
    // The trunk is painted on the hips as one piece; its points above the chest joint move with
    // the chest, so the body can bend at the waist.
    figure.share("Hips", "Chest", [waist = look.physique.chestAboveHips()](Vec3 point) { return point.y > waist; });
    addArms(figure, look);
    addHands(figure, look);
    addLegs(figure, look);
}

FigureModel modelPerson(const Look& look) {
    Mannequin mannequin;
    modelBody(mannequin, look);
    modelClothes(mannequin, look);
    modelHead(mannequin, look.face);
    modelHair(mannequin, look.face);
    // Runs last, so a role's details can build on the dressed figure.
    if (look.details) look.details(mannequin);
    return mannequin.figure.finish();
}

}  // namespace vant
