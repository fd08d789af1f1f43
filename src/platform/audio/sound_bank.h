#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vant {

/// One sound as the synthesiser left it in the build folder.
struct Sound {
    std::string name;
    std::vector<std::filesystem::path> variations;
    float seconds = 0;
    float range = 0;  ///< How far it carries when it is played as a group.
    bool loops = false;
};

/// Null when there is no such sound.
const Sound* findSound(std::string_view name);
/// The same, with an error in the log.
const Sound* requireSound(std::string_view name);

}  // namespace vant
