#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"
#include "player/inventory/eInventoryItems.h"

namespace vant {

class Animator;
class Picture;

/// A fuel can, which a tool opens and which charges a battery unless it is empty.
class PuzzleBidon : public Component {
public:
    MaterialPtr lleno;  ///< The look of a charged battery.
    bool abierto = false;
    Ref<Object> itemHeld;
    eInventoryItems itemTypo = eInventoryItems::KEYCARD;
    bool vacio = false;  ///< Empty.
    Ref<Animator> animAbre;
    Ref<Picture> hudImage;
    float fillDuration = 2;

    /// The player uses what he holds on the can.
    void UsarBidon();
    void GetHeldItem();
    /// Opens the can.
    void AbriendoBidon();
    /// Charges the held battery.
    void RellenaBateria();
    void Keeplaying();

private:
    Routine fill();
    void tryBattery();
};

}  // namespace vant
