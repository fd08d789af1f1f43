#pragma once

#include "platform/scene.h"

namespace vant {

class ControlPlayer;

/// Starts and ends the player's hypnosis, once each, however often it is told to.
class Hypnosis : public Component {
public:
    bool quitando = false;   ///< The last order was to end it.
    bool afectando = false;  ///< The last order was to start it.
    Ref<ControlPlayer> ctrlPlayer;

    void Hynosis();
    void NoHypno();

private:
    void onFirstFrame() override;
};

}  // namespace vant
