// The hill outside the city at dawn. The city is a model, a few dozen metres off.

#include "platform/materials.h"
#include "platform/renderer.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/office/base/base_story.h"

namespace vant {

namespace {

/// Out of the level's sight.
constexpr Vec3 kSetPosition{0, 700, 0};
constexpr float kSkyRadius = 110;
// The hilltop is at height 0, so the city stands 7 m below the people looking at it.
constexpr float kValleyFloor = -7;
constexpr Vec3 kTowerFoot{6, kValleyFloor, 44};
constexpr Vec3 kTowerSize{5, 21, 4};
constexpr float kFallSeconds = 4.5f;

/// Between 0 and 1, and always the same for one number: scenery must not use up the game's random sequence.
float scatter(int number) { return std::abs(std::fmod(std::sin(float(number) * 12.9898f) * 437.585f, 1.0f)); }

// Expects a unit vector. East is +Z: the factor goes from 0 at -Z to 1 at +Z and is squared to
// gather the warm colours there, so straight sideways gives 0.5 and then only 0.25. Upwards, the
// horizon colour blends into the middle one up to y 0.2, and that into the night blue, reached at
// 0.55.
Color skyColor(Vec3 direction) {
    const float east = (direction.z + 1) / 2;
    const Color horizon = lerp(Color::hex(0x6a5a86), Color::hex(0xffb070), east * east);
    const Color middle = lerp(Color::hex(0x343a68), Color::hex(0xa05a80), east * east);
    if (direction.y < 0.2f) return lerp(horizon, middle, direction.y / 0.2f);
    return lerp(middle, Color::hex(0x141c40), (direction.y - 0.2f) / 0.35f);
}

void addSky(Object& set) {
    // A sphere turned inside out.
    const MeshPtr dome = Shapes().sides(40).sphere({}, kSkyRadius).mesh();
    for (Vertex& vertex : dome->vertices) {
        vertex.color = skyColor(normalized(vertex.position));
        // Mirroring x reverses the winding of the triangles, which makes the inside the visible
        // side. The colours depend on y and z alone, so the mirroring doesn't disturb them.
        vertex.position.x = -vertex.position.x;
    }
    set.addChild("Sky").add<MeshRenderer>(dome, makeUnlitMaterial(colors::white));
}

void addWindows(Shapes& model, Vec3 foot, Vec3 size, uint32_t color, float litShare) {
    constexpr Vec2 kSpacing{0.7f, 0.9f};
    model.glow(color);
    for (float y = 1; y < size.y - 0.4f; y += kSpacing.y) {
        for (float x = 0.5f - size.x / 2; x < size.x / 2 - 0.3f; x += kSpacing.x) {
            if (scatter(int((foot.x + x) * 31 + y * 977)) > litShare) continue;
            model.quad(foot + Vec3(x, y, -size.z / 2 - 0.05f), {0.36f, 0.42f});
        }
    }
}

Shapes cityModel() {
    Shapes city;
    city.sides(24).glow(0x1d1c34).cylinder({0, kValleyFloor, 0}, kSkyRadius, 0.1f);
    for (int hill = 0; hill < 16; ++hill) {
        const Vec3 place = euler(0, 22.5f * float(hill), 0) * kForward * 92.0f + kUp * kValleyFloor;
        city.sides(12).glow(hill % 2 ? 0x54446a : 0x483c60).ellipsoid(place, {26, 6 + 5 * scatter(hill), 14});
    }
    // Even blocks form the near row at z 38 to 41, odd ones the taller far row at 54 to 57, and
    // the tower at z 44 rises between them. The offsets 50, 100 and 150 exceed the block count, so
    // no two properties draw on the same scatter number.
    for (int block = 0; block < 44; ++block) {
        const bool isFar = block % 2 == 1;
        const Vec3 foot{1.9f * float(block - 21), kValleyFloor, (isFar ? 54 : 38) + 3 * scatter(block + 50)};
        const Vec3 size{2.4f + 1.2f * scatter(block + 100), (isFar ? 7 : 3) + 5 * scatter(block + 150), 3};
        city.glow(isFar ? 0x38304f : 0x211f38).box(foot + kUp * (size.y / 2), size);
        addWindows(city, foot, size, 0xe8b868, 0.14f);
    }
    return city;
}

Shapes hilltopModel() {
    Shapes hill;
    // The cone is 7 high around -3.5, so its flat top, 8 in radius, lies exactly at height 0. The
    // fence, trees and stones below are placed on that level.
    hill.sides(20).paint(0x4c6440).cone({0, kValleyFloor / 2, -4}, 17, -kValleyFloor, 8);
    hill.paint(0x70563c);
    for (int post = -3; post <= 3; ++post)
        hill.box({1.5f * float(post) + 0.75f, 0.4f, 1.2f}, {0.1f, 0.8f, 0.1f}, 0.01f);
    for (const float y : {0.35f, 0.68f}) hill.box({0.75f, y, 1.2f}, {9.2f, 0.07f, 0.04f});
    hill.faceted().sides(7);
    for (const Vec3& tree : {Vec3(-5.2f, 0, -0.2f), Vec3(-3.4f, 0, -7), Vec3(2.8f, 0, -8), Vec3(5, 0, -5.5f)}) {
        hill.paint(0x4a3626).cylinder(tree + kUp * 0.6f, 0.14f, 1.2f).paint(0x2c4c38);
        for (const float tier : {0.0f, 1.0f, 2.0f}) hill.cone(tree + kUp * (1.9f + tier), 1.3f - 0.3f * tier, 1.8f);
    }
    for (int stone = 0; stone < 12; ++stone) {
        const Vec3 place = euler(0, 30.0f * float(stone), 0) * kForward * (3 + 3 * scatter(stone)) + kBack * 3.5f;
        hill.paint(0x77747c).ellipsoid(place, Vec3(0.3f, 0.18f, 0.24f) * (0.5f + scatter(stone + 20)));
    }
    return hill;
}

void addTower(Overlook& overlook) {
    Shapes shell;
    shell.glow(0x17142a).box(kUp * (kTowerSize.y / 2), kTowerSize).cylinder(kUp * (kTowerSize.y + 1.5f), 0.08f, 3);
    overlook.tower = addPart(*overlook.set, "Tower", shell, kTowerFoot);

    Shapes windows;
    // Built around the tower's own origin, as the part hangs from it. Taking 4.5 off the height
    // ends the windows below 16.1 and leaves room for the rings, which are centred at 18.7 and
    // reach down to 16.85.
    addWindows(windows, {}, kTowerSize - kUp * 4.5f, paints::violet, 0.8f);
    overlook.towerLights = addPart(*overlook.tower, "Lights", windows);
    const Vec3 mark{0, kTowerSize.y - 2.3f, -kTowerSize.z / 2 - 0.05f};
    Shapes rings;
    rings.sides(20).glow(0xd8a0ff);
    for (const float radius : {0.4f, 1.05f, 1.7f}) rings.torus({mark, kAlongZ}, radius, 0.15f);
    // The mark hangs from the lights, so hiding the lights puts out both at once.
    addPart(*overlook.towerLights, "Mark", rings);
    // This is the centre of the mark, not the roof, in world coordinates. It is taken once and
    // doesn't follow the tower when it falls.
    overlook.towerTop = overlook.tower->position() + mark;
}

}  // namespace

Overlook addOverlook() {
    Overlook overlook{.set = createObject("Overlook", kSetPosition)};
    Object& set = *overlook.set;
    addSky(set);
    addPart(set, "City", cityModel());
    addPart(set, "Hilltop", hilltopModel());
    addTower(overlook);
    addShine(set, {1, 2.5f, 4}, 0xffb888, 11, 1.1f);
    set.setActive(false);
    return overlook;
}

void Overlook::open(Screenplay& play, float at) const {
    play.show(at, set).signal(at, [] {
        // These settings apply to the whole scene and are not put back here. They wait for the
        // signal so that play before the cutscene keeps its own light.
        haze().enabled = false;
        setLightProbes({});
        setAmbientLight(LightProbe::gradient(Color::hex(0x8a84a8), Color::hex(0x40384a)));
    });
}

// Three blasts go off at 0, 0.8 and 1.8 s, the second at the mark, where it covers the lights
// going out. From 2 s the tower sinks 17 m in 4.5 s, leaving 4 m above the valley floor behind
// fire and smoke. The cutscene thus needs at least 6.5 s after `at`.
void Overlook::bringTowerDown(Screenplay& play, float at) const {
    const Vec3 foot = tower->position();
    play.blast(at, towerTop + kDown * 7.0f, 3.5f).blast(at + 0.8f, towerTop, 3).hide(at + 0.8f, towerLights);
    play.blast(at + 1.8f, foot + Vec3(0, 6, -3), 4.5f).sound(at + 2.2f, "broken");
    play.slide(at + 2, at + 2 + kFallSeconds, tower, {foot + kDown * (kTowerSize.y - 4)}, Ease::In);
    play.effect(at + 2, play.length(), Effect::Fire, foot + Vec3(0, 3, -3), 5);
    play.effect(at + 2, play.length(), Effect::Smoke, foot + Vec3(0, 5, -3), 7);
}

}  // namespace vant
