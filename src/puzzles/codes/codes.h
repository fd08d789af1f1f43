#pragma once

// What the puzzles that take a typed code have in common.

#include <string>
#include <string_view>

namespace vant {

/// The two easter eggs that the Hive's machine knows as well as the office computer.
constexpr std::string_view kDuckEasterEgg = "duckling";
constexpr std::string_view kHiveEasterEgg = "honeycomb";

/// Five or six characters of the alphabet, at random.
std::string drawCode(std::string_view alphabet);
std::string lowerCased(std::string text);

}  // namespace vant
