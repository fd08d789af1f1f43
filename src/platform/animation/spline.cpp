/*
 * Samples a smooth curve through the given points once, then answers every query from that table.
 * The constructor keeps each sample beside its distance along the line, and lookups search the
 * distances, so equal shares cover equal lengths.
 */
#include "platform/animation/spline.h"

namespace vant {
namespace {

constexpr int kSamplesPerLeg = 16;

/// The way through a point, of unit length or less. Scaled by each leg's own length, it keeps a short leg next to a
/// long one from looping.
Vec3 headingAt(const std::vector<Vec3>& points, size_t index) {
    const Vec3 in = index > 0 ? normalized(points[index] - points[index - 1]) : Vec3(0);
    const Vec3 out = index + 1 < points.size() ? normalized(points[index + 1] - points[index]) : Vec3(0);
    // At either end of the line, or next to a repeated point, one side is zero and the other is
    // used alone.
    return in == Vec3(0) || out == Vec3(0) ? in + out : (in + out) * 0.5f;
}

}  // namespace

Spline::Spline(const std::vector<Vec3>& points) {
    if (points.empty()) return;
    samples_ = {points.front()};
    distances_ = {0};
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 start = points[i];
        const Vec3 end = points[i + 1];
        const float reach = distance(start, end) / 3;
        const Vec3 leaving = start + headingAt(points, i) * reach;
        const Vec3 arriving = end - headingAt(points, i + 1) * reach;
        for (int step = 1; step <= kSamplesPerLeg; ++step) {
            const float t = float(step) / kSamplesPerLeg;
            const float s = 1 - t;
            const Vec3 point = start * (s * s * s) + (leaving * s + arriving * t) * (3 * s * t) + end * (t * t * t);
            distances_.push_back(distances_.back() + distance(samples_.back(), point));
            samples_.push_back(point);
        }
    }
}

Vec3 Spline::at(float share) const {
    if (samples_.empty()) return Vec3(0);
    const float along = clamp01(share) * length();
    // The first sample beyond the place, so the one before it is at or short of it. The two
    // distances therefore differ, and repeated points cause no division by zero.
    const size_t next = std::ranges::upper_bound(distances_, along) - distances_.begin();
    if (next == samples_.size()) return samples_.back();
    return lerp(samples_[next - 1], samples_[next], inverseLerp(distances_[next - 1], distances_[next], along));
}

Vec3 Spline::directionAt(float share) const {
    constexpr float kLookAround = 0.2f;  // Metres.
    if (length() <= 0) return Vec3(0);
    const float span = kLookAround / length();
    return normalized(at(share + span) - at(share - span));
}

}  // namespace vant
