/*
 * Builds the recipe of each effect as a list of particle layers that play together. `effectLayers`
 * picks the recipe, and the helpers above it supply the shared parts: colours over a particle's
 * life, base styles for sparks, smoke and snow that recipes then adjust, and `burstOf`, which
 * turns a style into a single burst. Nothing is kept between calls. Lengths are in metres at size
 * 1, and a negative gravity makes particles rise. The first layer has to sit at the object itself,
 * since the others' offsets are measured from it.
 */
#include "scenes/kit/effects/styles.h"

namespace vant {
namespace {

using Layers = std::vector<EffectLayer>;
using enum ParticleShape;

constexpr uint32_t kEmber = 0xffb347;
constexpr uint32_t kLightning = 0x7fd8ff;
constexpr uint32_t kSoot = 0x2c2a29;
constexpr uint32_t kIce = 0xcfeeff;
// For layers centred on a standing person. It can't serve a first layer, which has no offset.
constexpr Vec3 kWaistHigh{0, 1, 0};

/// Comes in quickly and thins out.
std::vector<Color> mist(uint32_t rgb, float opacity) {
    // Every stop has the same rgb, so the hue holds while it fades. An opacity of 0.4 gives 0,
    // 0.4, 0.28, 0.14 and 0.
    return {Color::hex(rgb, 0), Color::hex(rgb, opacity), Color::hex(rgb, 0.7f * opacity),
            Color::hex(rgb, 0.35f * opacity), Color::hex(rgb, 0)};
}
/// White hot, then that colour, then gone.
std::vector<Color> cooling(uint32_t rgb) { return {colors::white, Color::hex(rgb), Color::hex(rgb, 0)}; }
std::vector<Color> flames() {
    return {Color::hex(0xffe9a8, 0.55f), Color::hex(0xffa028, 0.8f), Color::hex(0xf2570f, 0.65f),
            Color::hex(0xa01c06, 0.35f), Color::hex(0x300800, 0)};
}

/// That many particles all at once. Its duration covers their lives, for whoever removes the object after that.
ParticleStyle burstOf(int count, ParticleStyle style) {
    // `style` is a copy, so the caller's own stays as it was. Its lifetime must be final by now,
    // because the duration is taken from it: lives of 2 to 3.2 seconds give 3.2.
    style.loops = false;
    style.burst = count;
    style.duration = style.lifetime.high;
    return style;
}

ParticleStyle flash(uint32_t rgb, float size, float seconds) {
    return burstOf(
        2,
        {.lifetime = seconds, .attached = true, .shape = Star, .size = size, .growth = 1.5f, .colors = cooling(rgb)});
}

// `speed` is the top speed, and the slowest sparks have 0.3 of it: 5 gives 1.5 to 5 m/s. Neither a
// rate nor a burst is set, so the caller has to choose. They fly along the up axis, unlike the
// jets.
ParticleStyle sparks(float speed, float cone) {
    return {.lifetime = {0.3f, 0.8f},
            .aim = kUp,
            .cone = cone,
            .speed = {0.3f * speed, speed},
            .gravity = 8,
            .drag = 0.8f,
            .size = {0.025f, 0.05f},
            .streak = 0.04f,
            .colors = cooling(kEmber)};
}

// About 17 puffs are alive at a time: 7 a second for 2 to 3 seconds. Snowfall builds its drift
// from this style too, so a change here can alter both.
ParticleStyle smoke() {
    return {.rate = 7,
            .lifetime = {2, 3},
            .radius = 0.15f,
            .speed = {0, 0.15f},
            .gravity = -0.9f,
            .drag = 1.1f,
            .flutter = 0.25f,
            .shape = Puff,
            .size = {0.45f, 0.7f},
            .growth = 2.6f,
            .spin = 30,
            .colors = mist(0x55514f, 0.65f),
            .glows = false};
}

// Undamped, the flames would go from 6.6 m (12 m/s for 0.55 s) to 10.5 m (14 m/s for 0.75 s). The
// drag pulls that in to the six metres promised, so speed, lifetime and drag have to be tuned
// together. The blue core gets only about 0.63 m from the object.
Layers flameJet() {
    return {{{.rate = 55,
              .lifetime = {0.55f, 0.75f},
              .cone = 4,
              .speed = {12, 14},
              .gravity = -2.5f,
              .drag = 1.3f,
              .shape = Puff,
              .size = {0.14f, 0.2f},
              .growth = 9,
              .spin = 220,
              .streak = 0.015f,
              .colors = flames()}},
            {{.rate = 50,
              .lifetime = 0.09f,
              .cone = 2,
              .speed = 7,
              .attached = true,
              .size = 0.09f,
              .growth = 2.2f,
              .streak = 0.03f,
              .colors = mist(0x6f9cff, 0.9f)}}};
}

Layers fire() {
    // Embers keep the sparks' look, but their gravity goes from 8 to -3, so that they float up
    // with the flames rather than drop.
    ParticleStyle embers = sparks(1.5f, 40);
    embers.rate = 10;
    embers.radius = 0.35f;
    embers.gravity = -3;
    return {{{.rate = 40,
              .lifetime = {0.55f, 0.9f},
              .radius = 0.32f,
              .aim = kUp,
              .cone = 12,
              .speed = {0.6f, 1.6f},
              .gravity = -2.6f,
              .flutter = 0.15f,
              .shape = Puff,
              .size = {0.7f, 1.05f},
              .growth = 0.55f,
              .spin = 120,
              .streak = 0.1f,
              .colors = flames()}},
            {embers, kWaistHigh},
            {smoke(), {0, 1.6f, 0}}};
}

Layers sparkFits() {
    // The burst of 22 comes once per cycle of 1.1 seconds, and the rate adds five or so stray
    // sparks in between.
    ParticleStyle fits = sparks(4, 100);
    fits.duration = 1.1f;
    fits.burst = 22;
    fits.rate = 5;
    ParticleStyle flicker = flash(kLightning, 0.5f, 0.1f);
    // `flash` plays once and lasts 0.1 seconds. Looping alone would repeat it ten times a second,
    // so the duration is stretched to that of the sparks, which also keeps both layers in step.
    flicker.loops = true;
    flicker.duration = fits.duration;
    return {{fits}, {flicker}};
}

// The filaments start within 0.2 m and travel at most 1.4 * 0.11 = 0.15 m, which keeps the ball
// small. Of 130 a second only about ten are alive at once, and that quick turnover makes the
// crackle.
Layers electricArc() {
    return {{{.rate = 14,
              .lifetime = {0.12f, 0.22f},
              .attached = true,
              .size = {0.6f, 0.9f},
              .colors = mist(0x3f9cff, 0.7f)}},
            {{.rate = 130,
              .lifetime = {0.05f, 0.11f},
              .radius = 0.2f,
              .cone = 180,
              .speed = {0.6f, 1.4f},
              .attached = true,
              .size = {0.025f, 0.045f},
              .streak = 0.26f,
              .colors = cooling(kLightning)}},
            {{.rate = 12,
              .lifetime = 0.1f,
              .radius = 0.05f,
              .attached = true,
              .shape = Star,
              .size = {0.25f, 0.5f},
              .colors = cooling(kLightning)}}};
}

// Together the layers cover a person's height: streaks rise from a thin slab at the floor, while
// the stars' box, 1.9 m high and centred at 1 m, reaches from 0.05 to 1.95 m.
Layers shimmer() {
    return {{{.rate = 55,
              .lifetime = {0.8f, 1.3f},
              .box = {0.9f, 0.1f, 0.9f},
              .aim = kUp,
              .speed = {0.8f, 1.8f},
              .gravity = -1,
              .size = {0.04f, 0.08f},
              .streak = 0.2f,
              .colors = mist(0x8ff0ff, 1)}},
            {{.rate = 18,
              .lifetime = 0.5f,
              .box = {0.8f, 1.9f, 0.8f},
              .shape = Star,
              .size = {0.12f, 0.3f},
              .spin = 90,
              .colors = mist(0xffffff, 1)},
             kWaistHigh},
            {{.rate = 5, .lifetime = 0.9f, .box = {0.1f, 1.2f, 0.1f}, .size = 1.9f, .colors = mist(0x7a5cff, 0.5f)},
             kWaistHigh}};
}

Layers explosion() {
    ParticleStyle debris = sparks(16, 110);
    // Set before `burstOf` sees the style, which then lasts 1.5 seconds instead of the 0.8 of
    // plain sparks.
    debris.lifetime = {0.6f, 1.5f};
    debris.size = {0.07f, 0.14f};
    // The soot hangs on for up to 3.2 seconds, while the flames are gone after 1 and the flash
    // after 0.16. Flames start at up to 9 m/s, but their high drag soon slows them, so the
    // fireball stays compact and the debris, at 4.8 to 16 m/s, flies clear of it.
    return {{burstOf(14, {.lifetime = {2, 3.2f},
                          .radius = 0.6f,
                          .cone = 180,
                          .speed = {1, 4},
                          .gravity = -1.6f,
                          .drag = 1.8f,
                          .shape = Puff,
                          .size = {1.6f, 2.4f},
                          .growth = 1.9f,
                          .spin = 25,
                          .colors = mist(kSoot, 0.85f),
                          .glows = false})},
            {burstOf(22, {.lifetime = {0.5f, 1},
                          .radius = 0.3f,
                          .cone = 180,
                          .speed = {2, 9},
                          .gravity = -3,
                          .drag = 4.5f,
                          .shape = Puff,
                          .size = {1.3f, 2},
                          .growth = 1.7f,
                          .spin = 90,
                          .colors = flames()})},
            {burstOf(45, debris)},
            {burstOf(1, {.lifetime = 0.35f, .shape = Ring, .size = 1, .growth = 9, .colors = mist(0xffd9a0, 0.6f)})},
            {flash(kEmber, 6, 0.16f)}};
}

// `seconds` is the longest life and so the duration; the shortest is 0.6 of it. 1.8 gives lives of
// 1.08 to 1.8 seconds.
ParticleStyle cloud(uint32_t rgb, float seconds) {
    return burstOf(14, {.lifetime = {0.6f * seconds, seconds},
                        .radius = 0.3f,
                        .cone = 180,
                        .speed = {0.5f, 2},
                        .gravity = -0.5f,
                        .drag = 3,
                        .shape = Puff,
                        .size = {0.7f, 1.1f},
                        .growth = 1.7f,
                        .spin = 50,
                        .colors = mist(rgb, 0.85f),
                        .glows = false});
}

// Raised by `kWaistHigh`, the box spans 0.1 to 1.9 m. Without an offset, as for Puff, half of it
// lies below the object.
ParticleStyle glitter(uint32_t rgb) {
    return burstOf(28, {.lifetime = {0.4f, 1},
                        .box = {1, 1.8f, 1},
                        .cone = 180,
                        .speed = 0.3f,
                        .shape = Star,
                        .size = {0.12f, 0.32f},
                        .spin = 120,
                        .colors = mist(rgb, 1)});
}

// Aim, cone and speed are left to the caller. The transparent ends keep flakes from popping in and
// out of sight, and the equal stops between them hold the opacity at 0.9.
ParticleStyle snow(float rate, Spread lifetime, Vec3 box) {
    const Color white = Color::hex(0xf4f8ff, 0.9f);
    return {.rate = rate,
            .lifetime = lifetime,
            .box = box,
            .flutter = 0.5f,
            .shape = Flake,
            .size = {0.04f, 0.075f},
            .colors = {white.withAlpha(0), white, white, white, white, white.withAlpha(0)},
            .glows = false};
}

Layers snowfall() {
    // 180 a second for 6 seconds keeps about 1080 flakes in the air. At 0.9 to 1.3 m/s each goes
    // 5.4 to 7.8 m, roughly the 6 m to the ground, so a new height needs a new lifetime or speed.
    ParticleStyle flakes = snow(180, 6, {20, 0.5f, 20});
    flakes.aim = {0.25f, -1, 0};
    flakes.cone = 12;
    flakes.speed = {0.9f, 1.3f};
    ParticleStyle drift = smoke();
    drift.rate = 2;
    drift.box = {20, 0, 20};
    drift.size = {1.2f, 1.8f};
    drift.gravity = -0.1f;
    drift.colors = mist(kIce, 0.12f);
    // The drift comes first because it lies at the object; the flakes need an offset, which a
    // first layer can't have.
    return {{drift}, {flakes, {0, 6, 0}}};
}

Layers blizzard() {
    // Lives under a second keep the snow close to the object: about 210 flakes at a time, from a
    // cube of 2.4 m.
    ParticleStyle flakes = snow(300, {0.5f, 0.9f}, Vec3(2.4f));
    flakes.aim = {1, -0.4f, 0};
    flakes.cone = 35;
    flakes.speed = {1.5f, 3};
    flakes.size = {0.015f, 0.04f};
    flakes.streak = 0.02f;
    return {{flakes}};
}

}  // namespace

Layers effectLayers(Effect effect) {
    switch (effect) {
        case Effect::FlameJet: return flameJet();
        case Effect::Fire: return fire();
        case Effect::Smoke: return {{smoke()}};
        case Effect::Steam:
            return {{{.rate = 16,
                      .lifetime = {0.9f, 1.5f},
                      .aim = kUp,
                      .cone = 12,
                      .speed = {1, 1.8f},
                      .gravity = -0.4f,
                      .drag = 1.2f,
                      .flutter = 0.1f,
                      .shape = Puff,
                      .size = {0.15f, 0.25f},
                      .growth = 5,
                      .spin = 60,
                      .colors = mist(0xf0f4f6, 0.4f),
                      .glows = false}}};
        case Effect::Sparks: return sparkFits();
        case Effect::Spray:
            return {{{.rate = 50,
                      .lifetime = {0.5f, 0.8f},
                      .cone = 11,
                      .speed = {4, 6},
                      .gravity = 0.3f,
                      .drag = 2.4f,
                      .shape = Puff,
                      .size = {0.06f, 0.1f},
                      .growth = 10,
                      .spin = 120,
                      .colors = mist(0xff9ad0, 0.45f),
                      .glows = false}}};
        case Effect::Snowfall: return snowfall();
        case Effect::Blizzard: return blizzard();
        case Effect::ElectricArc: return electricArc();
        case Effect::Shimmer: return shimmer();
        case Effect::EyeGlow:
            return {{{.rate = 12,
                      .lifetime = 0.4f,
                      .attached = true,
                      .size = {0.09f, 0.13f},
                      .colors = mist(0xffb21e, 0.5f)}},
                    {{.rate = 3.5f,
                      .lifetime = 0.8f,
                      .speed = 0.3f,
                      .attached = true,
                      .shape = Ring,
                      .size = 0.03f,
                      .growth = 5,
                      .colors = mist(0xffd35a, 0.6f)}}};
        case Effect::Explosion: return explosion();
        case Effect::MuzzleFlash:
            return {{burstOf(8, {.lifetime = {0.08f, 0.18f},
                                 .cone = 18,
                                 .speed = {2, 6},
                                 .size = 0.04f,
                                 .streak = 0.03f,
                                 .colors = cooling(kEmber)})},
                    {flash(kEmber, 0.4f, 0.08f)}};
        case Effect::Hit: return {{burstOf(18, sparks(5, 70))}, {flash(kEmber, 0.6f, 0.12f)}};
        case Effect::Puff: return {{cloud(0xb9a6d8, 1.8f)}, {glitter(0xe6c8ff)}};
        case Effect::Frost: return {{cloud(kIce, 1.2f)}, {glitter(kIce), kWaistHigh}};
        // Goes on to the recipe below the switch, so every path ends in a return. With no default,
        // compilers can warn of an Effect that has no case; such a value would come out as
        // shattering ice.
        case Effect::IceShatter: break;
    }
    return {{burstOf(50, {.lifetime = {0.6f, 1.1f},
                          .radius = 0.5f,
                          .cone = 180,
                          .speed = {1.5f, 5},
                          .gravity = 9,
                          .shape = Flake,
                          .size = {0.04f, 0.1f},
                          .streak = 0.04f,
                          .colors = cooling(kIce),
                          .glows = false})},
            {glitter(kIce)}};
}

}  // namespace vant
