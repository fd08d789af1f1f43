#pragma once

#include "platform/scene.h"

namespace vant {

class CtrlRobot;
class MeshRenderer;

/// Connects the base, with its cyborg, teleport and faction envoy, to the game manager.
class GestorHaldoracion : public Component {
public:
    static inline Ref<GestorHaldoracion> Instance;

    Ref<CtrlRobot> Zyborg;
    Ref<Object> viajeHald, noBateri;  ///< A trip hides the first and shows the second.
    Ref<MeshRenderer> skinNpc;        ///< The envoy's body, hidden while his cutscenes play.

    void SacaTexto(const std::string& cadena);
    void TeleportMe(int destino);
    void CinePortMe();
    void CineHaldMe();
    /// Plays the faction's offer.
    void CineVarno();
    /// Plays the making of the bomb.
    void BombaMaked();
    /// Shows the envoy again.
    void ReactivaNpc();

private:
    void onWake() override;
};

}  // namespace vant
