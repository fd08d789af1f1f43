#pragma once

#include "platform/audio.h"

namespace vant {

/// The two sounds of the interface's buttons.
class PlayUiSound : public Component {
public:
    std::string clipOk;
    std::string clipBack;

    void BtnClick() { audio::play(clipOk); }
    void BtnBack() { audio::play(clipBack); }
};

}  // namespace vant
