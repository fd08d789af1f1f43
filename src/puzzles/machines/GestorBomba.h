#pragma once

#include "platform/scene.h"

namespace vant {

class GestorHaldoracion;

/// The bench that makes the bomb from three parts.
class GestorBomba : public Component {
public:
    int bombParts = 0;
    Ref<Object> bombaDone;
    Ref<GestorHaldoracion> mHaldoracion;

    /// A part is delivered.
    void CogeTrozo();
    /// The player has no part to deliver.
    void NoPart();

private:
    void onFirstFrame() override;
};

}  // namespace vant
