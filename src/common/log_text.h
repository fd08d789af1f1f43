#pragma once

#include <fmt/core.h>

#include <string>

#include "platform/math.h"

namespace vant {

/// A flag as the log spells it.
constexpr const char* trueOrFalse(bool flag) { return flag ? "True" : "False"; }

/// A point as the log spells it.
inline std::string describe(Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }

}  // namespace vant
