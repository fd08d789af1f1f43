#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace vant {

/// A file or folder under assets/, such as "text/English".
std::filesystem::path authoredAsset(std::string_view relativePath);
/// What a folder under assets/ holds, sorted by name.
std::vector<std::filesystem::path> authoredAssetsIn(std::string_view relativeFolder);
/// A file or folder that the build made from the assets, such as "sounds".
std::filesystem::path generatedAsset(std::string_view relativePath);

}  // namespace vant
