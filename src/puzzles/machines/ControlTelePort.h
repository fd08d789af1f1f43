#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

class Picture;

/// The teleport terminal's menu of destinations.
class ControlTelePort : public Component {
public:
    static constexpr int kOffice = 0, kBase = 1, kFreedom = 2;

    MaterialPtr apgado;  ///< The pipe, switched off.
    Ref<MeshRenderer> tuberia;
    Ref<Picture> vantor, haldX;  ///< The buttons of the office and of the base.
    int posActual = kOffice;
    Ref<Object> destHaldx, destVanto;
    bool tenHaldx = false;  ///< The player has the card for the base.
    bool tenVarno = false;  ///< And the card for the way out.
    bool viajando = false;  ///< A trip is under way.

    /// The player chooses a destination.
    void Destino(int cual);
    /// Moves him, once the trip's cutscene is ready for it.
    void DestinoOk();
    /// He picks up a card for the base.
    void cogidoTele() { tenHaldx = true; }
    void cogeVarno() { tenHaldx = true; }
    /// Switches the pipe off.
    void Cambiando();
    void ResetPosactual() { posActual = kOffice; }
    /// A tester's short cut to the good ending.
    void EditorControl();

private:
    void onFirstFrame() override;
    void leaveForGood();
};

}  // namespace vant
