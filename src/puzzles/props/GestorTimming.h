#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace vant {

class Body;
class BoxCollider;
class MeshRenderer;
class Salud;
class Text3D;

/// A small bomb whose display ticks down from twelve seconds.
class GestorTimming : public Component {
public:
    static constexpr int kSeconds = 12;

    Ref<Text3D> miContador;
    Ref<MeshRenderer> miMesh;
    Ref<BoxCollider> miBox;
    Ref<Body> miRigi;
    int contador = kSeconds;
    Ref<AudioSource> mSource;
    AudioClip clock, explosion;
    Ref<Object> PartisExplo;
    int tengoDetonador = 0;
    float radius = 0.5f;
    float power = 0.05f;
    Ref<Salud> misalud;

    /// Hides the bomb a moment later.
    void Desactivar();

private:
    void onWake() override;
    void onEnable() override;
    void onFirstFrame() override;
    Routine countDown();
    Routine hideLater();
    void showSeconds();
};

}  // namespace vant
