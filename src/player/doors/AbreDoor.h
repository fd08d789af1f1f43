#pragma once

#include "platform/scene.h"

namespace vant {

class BaseInteraccion;
class BoxCollider;

/// A small door that swings open and falls shut again a few seconds later.
class AbreDoor : public Component {
public:
    float rotaY = 45;  ///< Degrees that it swings.
    Quat Gotoposition;
    Quat backPosition;
    bool ocupado = false;           ///< It is on its way.
    Ref<BaseInteraccion> miString;  ///< Whose prompt it changes.
    std::string abrir;              ///< The key of the prompt while it opens.
    std::string cerrar;             ///< The key of the prompt once it closes.
    std::string abreCajon;          ///< The sound group of opening.
    std::string cierraCajon;        ///< The sound group of closing.
    Ref<BoxCollider> miBox;

    /// Opens it.
    void AbreCajon();

private:
    void onWake() override;
    void onFirstFrame() override;
    Routine AbreteAUTO(Quat target);
    Routine Backto(Quat target);
    Routine swingTo(Quat target, std::string promptKey, std::string sound);
};

}  // namespace vant
