#pragma once

#include <filesystem>
#include <string_view>

namespace vant {

/// A file or folder under assets/, such as "text/en".
std::filesystem::path authoredAsset(std::string_view relativePath);
/// A file or folder that the build made from the assets, such as "sounds".
std::filesystem::path generatedAsset(std::string_view relativePath);

}  // namespace vant
