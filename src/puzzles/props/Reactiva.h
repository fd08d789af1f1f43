#pragma once

#include "platform/scene.h"

namespace vant {

class Body;
class BoxCollider;
class MeshRenderer;
class ParticleEmitter;

/// The banana peel, which is squashed when trodden on and later grows back where it started.
class Reactiva : public Component {
public:
    Ref<MeshRenderer> miMesh;
    Ref<BoxCollider> miBox, miBox2;
    Ref<Object> michildren;
    Ref<Body> miRigi;
    Ref<ParticleEmitter> misPartis;  ///< Optional.
    Vec3 posInicio;
    Ref<Object> cascarasRotas;  ///< The squashed remains.

    /// Knocks it away.
    void QuitoLadrillo();
    /// Marks it as lying ready.
    void CambiaTag();
    /// Marks it as picked up.
    void CojoTag();

private:
    void onWake() override;
    Routine Reactivo();
    void setPresent(bool present);
    void moveToLayer(int layer);
};

}  // namespace vant
