#include "platform/assets.h"

namespace vant {

std::filesystem::path authoredAsset(std::string_view relativePath) {
    return std::filesystem::path(AUTHORED_ASSETS) / relativePath;
}

std::filesystem::path generatedAsset(std::string_view relativePath) {
    return std::filesystem::path(GENERATED_ASSETS) / relativePath;
}

}  // namespace vant
