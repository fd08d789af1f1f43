/*
 * Builds curves from keys and reads them by cubic interpolation between the two keys around a
 * time. Keys must come sorted by time, because at() searches them by halves and nothing here sorts
 * them.
 */
#include "platform/curve.h"

#include <algorithm>

namespace vant {
namespace {

float slopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

}  // namespace

Curve Curve::linear(std::vector<Key> keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        keys[i - 1].slopeOut = keys[i].slopeIn = slopeBetween(keys[i - 1], keys[i]);
    }
    Curve curve;
    curve.keys_ = std::move(keys);
    return curve;
}

Curve Curve::smooth(std::vector<Key> keys) {
    // The first and last keys have one neighbour only and keep the slopes they came with.
    for (size_t i = 1; i + 1 < keys.size(); ++i) {
        keys[i].slopeIn = keys[i].slopeOut = slopeBetween(keys[i - 1], keys[i + 1]);
    }
    Curve curve;
    curve.keys_ = std::move(keys);
    return curve;
}

float Curve::at(float time) const {
    if (keys_.empty()) return 0;
    // The first key later than time, so span below is above 0 even when keys share a time.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    if (next == keys_.end()) return keys_.back().value;

    const Key& from = next[-1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.slopeOut * rest - next->slopeIn * t);
}

}  // namespace vant
