#pragma once

#include "platform/scene.h"

namespace vant {

class AudioSource;
class BoxCollider;

/// A drawer that slides out by a fixed offset, and back at the next use.
class TomaCajon : public Component {
public:
    float destinoX = 0.3f;  ///< The offset along x.
    float destinoY = 0.3f;  ///< The offset along z.
    Vec3 Gotoposition;
    Vec3 backPosition;
    Vec3 currentPos;
    bool abierto = false;  ///< It is open.
    bool ocupado = false;  ///< It is moving.
    Ref<AudioSource> miAudio;
    std::string abrir;   ///< The key of the prompt to open it.
    std::string cerrar;  ///< The key of the prompt to close it.
    Ref<BoxCollider> miBox;

    /// Opens or closes it.
    void AbreCajon();

private:
    void onWake() override;
    void onFirstFrame() override;
    Routine Abrete(Vec3 target);
};

}  // namespace vant
