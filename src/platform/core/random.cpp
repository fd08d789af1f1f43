/*
 * Draws repeatable random numbers: each draw advances state_, so the same seed and the same order
 * of calls give the same results. chance() shares the world's generator, while smoothNoise seeds
 * its own and leaves that one alone.
 */
#include "platform/random.h"

#include "platform/world.h"

namespace vant {

uint32_t Random::next() {
    // SplitMix64: tiny, and well mixed even for neighbouring seeds.
    uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return uint32_t((mixed ^ mixed >> 31) >> 32);
}

int Random::integer(int low, int end) {
    if (end <= low) return low;
    // Scales 32 random bits to the range and keeps the whole part: for 0 to 6, a draw of 2^31
    // gives 3. end itself is never returned.
    return int(low + int64_t(next() * uint64_t(int64_t(end) - low) >> 32));
}

Vec2 Random::insideUnitCircle() {
    const float angle = between(0, 2 * kPi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(unit());
}

Vec3 Random::insideUnitSphere() {
    const float radius = std::cbrt(unit());
    return direction() * radius;
}

Vec3 Random::direction() {
    // Equal slices of height cover equal areas of a sphere, so directions come out even.
    const float height = between(-1, 1);
    const float angle = between(0, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Random& chance() { return world().random; }

float smoothNoise(float x, float y) {
    const float left = std::floor(x), bottom = std::floor(y);
    const auto corner = [&](int right, int up) {
        // The corner's coordinates are the seed, so cells that share a corner agree on its value.
        return Random(uint64_t(int64_t(left) + right) * 0x1f1f1f1f1 ^ uint64_t(int64_t(bottom) + up)).unit();
    };
    return smoothStep(smoothStep(corner(0, 0), corner(1, 0), x - left),
                      smoothStep(corner(0, 1), corner(1, 1), x - left), y - bottom);
}

}  // namespace vant
