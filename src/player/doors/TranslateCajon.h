#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace vant {

/// A drawer that slides between two positions.
class TranslateCajon : public Component {
public:
    Vec3 salida;       ///< Closed.
    Vec3 finala;       ///< Open.
    float tiempo = 1;  ///< Seconds that a move takes.
    AudioClip abreCajon;
    AudioClip cierCajon;
    Ref<AudioSource> myAudio;
    bool abierto = false;   ///< It is open.
    bool moviendo = false;  ///< It is moving.

    /// Opens or closes it.
    void AbreCajon();

private:
    void onWake() override;
    Routine SacaCajon(Vec3 source, Vec3 target, float duration);
};

}  // namespace vant
