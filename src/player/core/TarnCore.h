#pragma once

#include "platform/scene.h"

namespace vant {

/// Starts a level: puts the player at the start point, sets up the HUD and the interaction manager, and later brings
/// him back there or to the level's fixed points. The HUD and the interaction manager must wake before it.
class TarnCore : public Component {
public:
    static inline Ref<TarnCore> Instance;

    Ref<Object> player;
    bool initialized = false;
    Ref<Object> puntoIni;        ///< The start point. It carries a PlayerStart.
    Ref<Object> puntPasillo;     ///< The corridor.
    Ref<Object> puntOutPasillo;  ///< The corridor's exit.
    Ref<Object> puntMeet;        ///< The meeting.

    /// Puts player and camera back at the start point. He has control again 0.15 s later.
    void Reload();
    /// Rescues a player who has fallen out of the level.
    void FueraDeMapa();
    /// Moves the start point to the corridor's exit.
    void CambiaInicio();

    // Teleports. They leave look and movement off: the caller gives control back.
    void PosPasillo();
    void PosOutPasillo();
    void posMeet();

private:
    void onWake() override;
    void initialize();
    void Reset();
    void RecuperaLuego();
    void setControl(bool on);
    void teleportTo(const Object& point);
};

}  // namespace vant
