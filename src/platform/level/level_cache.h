#pragma once

#include <memory>
#include <string_view>

namespace vant {

struct LevelData;

/// What the build made of that level; the last few are kept. Any thread may ask. Throws a ContentError when there is
/// no such file.
std::shared_ptr<const LevelData> readLevel(std::string_view name);

}  // namespace vant
