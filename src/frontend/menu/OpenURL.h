#pragma once

#include "platform/device.h"
#include "platform/scene.h"

namespace vant {

/// What the link buttons call.
class OpenURL : public Component {
public:
    void OpenMyUrl(const std::string& myURL) { device::openLink(myURL); }
};

}  // namespace vant
