#pragma once

#include "platform/localization.h"
#include "platform/scene.h"

namespace vant {

/// What the language buttons call.
class selectLanguage : public Component {
public:
    void CambiaLng(const std::string& Cual) { setLanguage(Cual); }
};

}  // namespace vant
