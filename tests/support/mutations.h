#pragma once

#include <string>
#include <vector>

namespace vant {

/// Copies of `sound` with a few bytes changed, dropped, repeated or cut off; the same ones in every run.
std::vector<std::string> mutationsOf(const std::string& sound, int count);

}  // namespace vant
