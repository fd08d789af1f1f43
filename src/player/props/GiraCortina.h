#pragma once

#include "platform/scene.h"

namespace vant {

class AudioSource;
class ClipPlayer;

/// A curtain. Enemies do not attack through it while it is drawn.
class GiraCortina : public Component {
public:
    Ref<ClipPlayer> miAnim;
    Ref<AudioSource> miAudio;
    bool estaOpen = false;  ///< It is spread out: drawn.
    bool ocupado = false;   ///< It has just been moved.
    Ref<Object> boxVision;

    /// Draws it, or pulls it back.
    void SwithcEstado();

private:
    void onWake() override;
    void onFirstFrame() override;
    void AbrePlay() { setDrawn(true); }
    void CierraPlay() { setDrawn(false); }
    void setDrawn(bool drawn);
    Routine NoUses();
};

}  // namespace vant
