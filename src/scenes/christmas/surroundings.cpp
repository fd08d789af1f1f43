// What shows above the walls: roofs, the centre's tower, hills and the night sky. No lamp reaches any of it, so it is
// painted in the colours that the moon gives it.

#include "platform/renderer/camera.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

constexpr Color kNight = Color::hex(0x101a32);
constexpr uint32_t kMoonlitSnow = 0x7686b0, kShadedSnow = 0x4c5a82, kGable = 0x3c1e28, kBatten = 0x2a141e,
                   kTrim = 0x78788c;
constexpr uint32_t kLitWindow = 0xffb858;
// Roofs are built upwards from this height, and the chimneys start just above it.
constexpr float kEavesHeight = 4.55f;
constexpr Vec3 kDepotMiddle{16, 0, 24};

// One gabled roof. The room is a name that the level's roomBounds must know, rise is the height of
// the ridge above the eaves, and ridgeRunsEast lays the ridge along x instead of z.
struct Roof {
    const char* room;
    float rise;
    bool ridgeRunsEast;
};

constexpr Roof kRoofs[] = {
    {"lodge", 2, true},
    {"hall", 4.2f, false},
    {"canteen", 2, true},
    {"office", 1.6f, true},
    {"wrapping-room", 2.8f, false},
    {"tool-shed", 2, true},
    {"stable", 3.2f, true},
    {"boiler-house", 2.6f, false},
    {"fuel-store", 1.2f, false},
    {"cold-passage", 2.2f, false},
    {"powder-store", 1.4f, true},
    {"centre", 2.4f, true},
};

void addRoof(Shapes& roofs, const Bounds& room, const Roof& roof) {
    const Vec3 size = room.size();
    // Half is measured across the ridge and length along it, so the two swap axes with the ridge's
    // direction. A room 8 across with a rise of 3 gives half = 4, slope = 5 and a pitch of about
    // 37 degrees.
    const float half = (roof.ridgeRunsEast ? size.z : size.x) / 2, length = roof.ridgeRunsEast ? size.x : size.z;
    const float slope = std::hypot(half, roof.rise), pitch = degrees(std::atan2(roof.rise, half));
    // Inside this group the origin is the middle of the room at eaves height and the ridge runs
    // along local z. The quarter turn is what lets the same shapes serve both directions.
    roofs.group({flat(room.center()) + kUp * kEavesHeight, {0, roof.ridgeRunsEast ? 90 : 0, 0}}, [&] {
        roofs.glow(kGable).extrude({}, {{-half, 0}, {half, 0}, {0, roof.rise}}, length);
        // Battens stand every 0.45 across the gable and are cut to the roof line. With half = 4
        // and rise = 3, the first is at x = -3.6 and is 0.3 high. The extra 0.03 of length makes
        // them stand out 0.015 from the gable at each end.
        for (float x = 0.4f - half; x < half - 0.2f; x += 0.45f) {
            const float height = roof.rise * (1 - std::abs(x) / half);
            roofs.glow(kBatten).box({x, height / 2, 0}, {0.05f, height, length + 0.03f});
        }
        // Each slab is centred halfway up its slope and tilted down towards its own eaves. The
        // trim reaches from -0.04 to 0.16 above the slope and the snow from 0.16 to 0.42, so the
        // snow rests exactly on the trim. The negative side gets the brighter snow.
        for (const float side : {-1.0f, 1.0f}) {
            roofs.group({{side * half / 2, roof.rise / 2, 0}, {0, 0, -side * pitch}}, [&] {
                roofs.glow(kTrim).box(kUp * 0.06f, {slope + 0.1f, 0.2f, length + 0.5f});
                roofs.glow(side < 0 ? kMoonlitSnow : kShadedSnow)
                    .box(kUp * 0.29f, {slope + 0.2f, 0.26f, length + 0.7f});
            });
        }
        // One pair of cylinders runs through the whole roof and makes a round window at both
        // gables. The frame stands out 0.03 and the narrower lit pane 0.05, both beyond the
        // battens, so neither is buried.
        const Placement attic{kUp * (roof.rise * 0.45f), kAlongZ};
        roofs.glow(kTrim).cylinder(attic, roof.rise * 0.17f, length + 0.06f);
        roofs.glow(kLitWindow).cylinder(attic, roof.rise * 0.13f, length + 0.1f);
    });
}

Shapes towerModel(Vec3 foot) {
    Shapes tower;
    // Shapes are placed by their centres, so this trunk spans 5.5 to 14.5 above the foot and the
    // snow cap carries on from there to 17.5.
    tower.sides(8).glow(0x222c44).cone(foot + kUp * 10.0f, 2.6f, 9, 1.3f);
    tower.glow(kShadedSnow).cone(foot + kUp * 16.0f, 2.1f, 3);
    tower.glow(0xff4030);
    // The radius shrinks by 0.143 per unit of height, close to the trunk's own taper of 1.3 over
    // 9. At height 9 the ring is about 2.16 against a trunk of 2.09, so it stays just proud of the
    // surface. Changing the trunk means refitting these numbers.
    for (const float height : {9.0f, 11.5f, 14.0f}) tower.cylinder(foot + kUp * height, 3.45f - height * 0.143f, 0.16f);
    return tower.sphere(foot + kUp * 17.7f, 0.45f);
}

Shapes countryside() {
    constexpr int kHills = 18, kPines = 70;
    Shapes land;
    // Lies 0.3 below the depot's ground level so that the two surfaces don't coincide, and reaches
    // 120 from the middle, just past the centres of the hills at 115.
    land.glow(0x39456a).quad({kDepotMiddle - kUp * 0.3f, {90, 0, 0}}, Vec2(240));
    for (int i = 0; i < kHills; ++i) {
        // The remainder cycles through 0, 2, 4, 1, 3, giving heights of 20, 30, 40, 25 and 35, so
        // neighbours differ without any random numbers. The pines below use the same trick for
        // height and distance.
        const float height = 20 + 5 * float(i * 7 % 5);
        const Vec3 foot = kDepotMiddle + euler(0, 360.0f * float(i) / kHills, 0) * kForward * 115.0f;
        land.sides(5).glow(i % 2 ? 0x1c2846 : 0x222f50).cone(foot + kUp * (height / 2), 34, height);
        // The cap covers the hill from 0.71 to 1.01 of its height. At its lower edge its radius is
        // 10.2 against the hill's 9.9, so the snow encloses the peak.
        land.glow(0x46547c).cone(foot + kUp * (height * 0.86f), 34 * 0.3f, height * 0.3f);
    }
    for (int i = 0; i < kPines; ++i) {
        const float height = 9 + 1.5f * float(i * 5 % 4), away = 50 + 3 * float(i * 3 % 5);
        const Vec3 foot = kDepotMiddle + euler(0, 360.0f * float(i) / kPines, 0) * kForward * away;
        land.sides(5).glow(0x0c1820).cone(foot + kUp * (height * 0.4f), 3, height * 0.8f);
        land.glow(0x14222e).cone(foot + kUp * (height * 0.8f), 1.9f, height * 0.6f);
    }
    return land;
}

Shapes nightSky() {
    constexpr int kStars = 160;
    constexpr float kDistance = 140;
    const auto facingUs = [](float elevation, float heading) {
        const Quat way = euler(-elevation, heading, 0);
        return Pose{kDepotMiddle + way * kForward * kDistance, way};
    };
    Shapes sky;
    for (int i = 0; i < kStars; ++i) {
        // 61 shares no factor with 160, so each star gets a different step. Spacing the sines
        // evenly, not the angles, keeps the stars from crowding overhead; elevations run from
        // about 11.5 to 84 degrees. The heading advances by 137.5 degrees a star, which avoids
        // visible rows.
        const float elevation = degrees(std::asin(0.2f + 0.8f * float(i * 61 % kStars) / kStars));
        sky.glow(i % 4 ? 0x8898c0 : 0xe0e8ff).quad(facingUs(elevation, 137.5f * float(i)), Vec2(i % 4 ? 0.3f : 0.45f));
    }
    return sky.sides(24).glow(0xdce6ff).disc(facingUs(38, 215), 5.5f);
}

// The hills stand 115 away and the sky 140, both beyond the haze's end at 75, so with fog on they
// would fade into the background colour.
void showUnfogged(std::string name, const Shapes& model) {
    const MaterialPtr material = makeUnlitMaterial();
    material->fogged = false;
    createObject(std::move(name)).add<MeshRenderer>(model.mesh(), material);
}

}  // namespace

// Haze, fog and background share one colour, so distant things melt into the night instead of
// ending at a visible edge. The fog's end set here is the value that thinFog later reads as the
// usual one.
void addSurroundings(Depot& depot) {
    depot.stage.player.view->background = kNight;
    haze() = {.enabled = true, .color = kNight, .start = 10, .end = 75};
    fog().color = kNight;
    fog().end = 19;

    Shapes roofs;
    for (const Roof& roof : kRoofs) addRoof(roofs, depot.level.roomBounds(roof.room), roof);
    depot.tower = showModel(createObject("Tower"), towerModel(depot.at("engine").position)).object();
    Object& skyline = createObject("Roofs");
    for (const Placement& stove : depot.allAt("stove")) {
        // Chimneys join the same Shapes as the roofs and become one mesh. The stack is 3 high with
        // its top at 7.6, so it starts at 4.6, just above the eaves.
        const Vec3 top = flat(stove.position) + kUp * 7.6f;
        roofs.glow(0x3c2c34).box(top - kUp * 1.5f, {0.7f, 3, 0.7f}).glow(kMoonlitSnow).box(top, {0.85f, 0.16f, 0.85f});
        addEffect(skyline, Effect::Steam, top);
    }
    showModel(skyline, roofs);
    showUnfogged("Countryside", countryside());
    showUnfogged("Sky", nightSky());
}

}  // namespace vant
