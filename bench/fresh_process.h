#pragma once

#include <functional>
#include <map>
#include <string>

namespace vant::bench {

using Figures = std::map<std::string, double>;

/// Measures in a process of its own, which finds no cache filled and no memory taken by an earlier measurement.
/// Empty if that failed; the reason is printed.
Figures inFreshProcess(const std::function<Figures()>& measure);

}  // namespace vant::bench
