#pragma once

#include "platform/scene.h"

namespace vant {

/// Shows a scare for 4 s.
class GestorSustos : public Component {
public:
    Ref<Object> activado;  ///< The one shown last.

    void Activa(Ref<Object> objeto);

private:
    void delayApaga();
};

}  // namespace vant
