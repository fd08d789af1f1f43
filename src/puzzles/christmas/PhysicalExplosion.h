#pragma once

#include "platform/scene.h"

namespace vant {

/// A blast that throws everything near it.
class PhysicalExplosion : public Component {
public:
    float Radius = 0;
    float Force = 0;

    void DestroyCar();
};

/// Holds the objects of the final explosion for its cutscene.
class ExplosionControl : public Component {
public:
    Ref<Object> explosion1, explosion2, wall2, wall1;
};

}  // namespace vant
