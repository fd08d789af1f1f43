#pragma once

#include "platform/scene.h"

namespace vant {

/// Prepares a recording: a fixed step per frame, and a folder for the pictures.
class Capturas : public Component {
public:
    static constexpr char folder[] = "Capturas";

    int frameRate = 25;

private:
    void onFirstFrame() override;
};

}  // namespace vant
