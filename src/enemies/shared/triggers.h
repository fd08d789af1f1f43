#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vant {

class Animator;

/// Resets each of the triggers but that one.
void resetTriggersExcept(Animator& animator, const std::vector<std::string>& triggers, std::string_view kept);

/// Sets that trigger and resets its rivals, so that a stale one never plays later.
void fireOnly(Animator& animator, const std::vector<std::string>& rivals, std::string_view trigger);

}  // namespace vant
