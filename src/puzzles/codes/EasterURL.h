#pragma once

#include <string>

namespace vant {

/// The link of a picture that an easter egg puts on a wall.
struct EasterURL {
    std::string urlYoutube;
    bool haveURL = false;
};

}  // namespace vant
