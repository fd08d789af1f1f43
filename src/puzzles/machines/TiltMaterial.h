#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

/// The weapon machine's battery light, which blinks while a battery is wanted.
class TiltMaterial : public Component {
public:
    MaterialPtr normal, dark;
    bool sinBateria = false;
    Ref<MeshRenderer> miMesh;

    /// Starts to blink.
    void NoBateria();
    /// Stops, dark.
    void StopBatera();
    /// Lets the blinking run out.
    void Cambiando() { sinBateria = false; }

private:
    void onFirstFrame() override;
    Routine blink();
};

}  // namespace vant
