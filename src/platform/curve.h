#pragma once

#include <initializer_list>
#include <vector>

namespace vant {

/// A value that changes over time, drawn through keys. Outside its keys it holds the nearest one.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// Keys in order of time. With no slopes given, the curve eases into and out of each key.
    Curve(std::initializer_list<Key> keys) : keys_(keys) {}

    /// Straight lines between the keys.
    static Curve linear(std::vector<Key> keys);
    /// Passes through the inner keys without slowing down.
    static Curve smooth(std::vector<Key> keys);

    /// 0 for a curve without keys.
    float at(float time) const;
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace vant
