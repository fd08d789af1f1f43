#pragma once

#include "platform/scene.h"

namespace vant {

class Animator;
class MiniStateController;
class SalJefe;
class StateController;
class TarnEventTrigger;
class TarnInteraccionActivar;

/// Directs the level's enemies on behalf of the rest of the game, and judges the photographs of the lord.
class GestorIA : public Component {
public:
    static inline Ref<GestorIA> Instance;

    /// What a waypoint's `checkPuzz` can raise.
    enum WayPointEvent { kBoxesEvent = 1, kCyborgEvent, kPanelEvent, kTeleportEvent, kKissEvent = 7 };

    Ref<StateController> Boss;
    Ref<StateController> Secre, Lord;  ///< Either may be empty.
    Refs<MiniStateController> Roomba;
    Refs<StateController> Controllers;  ///< Those that the corridor's trigger resets.
    Ref<TarnEventTrigger> tr1Pasillo;
    Ref<SalJefe> Segurata;

    bool mePuedoEsconde = false;  ///< The player may hide.
    bool estaDentro = false;      ///< He is inside the boss's zone.
    bool initBosss = false;       ///< The boss has been set going at least once.
    int dificil = 0;
    Vec3 posInvestiga;  ///< The last noise.

    Ref<Object> impresora, cafetera, sillaPosition;
    Ref<TarnEventTrigger> trCafe;
    Refs<Object> wpLv1, wpLv2;
    Ref<Object> torre;
    Ref<TarnInteraccionActivar> pcSeguro;
    Ref<Animator> mTriger;  ///< The secretary's partner in the kiss.

    bool evCajas = false, evCyborg = false, evPanel = false, evTeleport = false;  ///< Where the lord is busy now.
    bool evOkCajas = false, evOkCyborg = false, evOkPanel = false, evOkTeleport = false;  ///< Photographed there.
    Ref<TarnInteraccionActivar> mPanel;
    LayerMask myLayerMask;  ///< What a photograph's ray can hit.

    /// Pauses the boss.
    void Paralos();
    /// Resumes nobody: a paused boss comes back with ActivaBoss.
    void Resumelos() {}
    /// Sets the boss going from his pose. A knocked-out boss is left to recover first.
    void ActivaBoss();
    /// Freezes the lord, the boss and the secretary.
    void DetenerIA();
    /// Reports a noise, which only the Christmas boss follows.
    void Investiga(Vec3 position);
    void HitBoss();
    /// Sends the secretary to the printer.
    void ActivaSecre();
    /// She has reached it, and stays for 10 s.
    void SecreImprime();
    void ResetPrinter();
    void ActivaLord();
    void ActivaDark();
    void ResetDark();
    void Lev1();
    void Lev2();
    /// Starts the robot vacuums.
    void ViveRoomba();
    /// Parks them.
    void FinRombas();
    /// Asks the boss to go for coffee.
    void BossCafeQuiere();
    void ActivaCafe();
    /// Sends the security guard to his computer.
    void ActivaSeguridad();
    /// Puts every enemy back at its start.
    void WayPoint1();
    /// A day begins, whatever ended the last: every enemy on his feet is back at his start and has forgotten the
    /// player, as after his own catch.
    void putEveryoneBackAtTheStart();
    bool persiguiendo() const { return mePuedoEsconde; }

    /// An enemy has reached a waypoint that raises that event.
    void CheckSpecial(int evento);
    /// Judges a photograph of the lord.
    void FotoLord();
    /// Forgets where the lord is busy.
    void FalseEventos();

private:
    void onWake() override;
    void onFirstFrame() override;
    void startBossInPose();
    Routine releaseTower();
    void CheckEventoPrevio();
};

}  // namespace vant
