#pragma once

#include "enemies/bosses/JumpscareController.h"

namespace vant {

class ControlPlayer;

/// The secretary, who sprays the player in place of killing him, and steals a kiss on her round.
class JumpSecre : public JumpscareController {
public:
    Ref<Object> Spray;
    std::vector<EnemyStats> statsBoss;  ///< By difficulty.
    float tiempoKo = 10;

    Ref<Object> player, gameCamera;
    Ref<ControlPlayer> mCtrl;
    Ref<StateController> mCtroler;
    bool conSpray = false;    ///< The spray is ready.
    bool puedeBesar = false;  ///< She is on screen.
    bool besando = false;     ///< A photograph taken now counts.

    void Jumpscare1() override;
    void DetectadoCheck() override;
    /// Shows the can.
    void MuestraSpray();
    /// Puts the can away and walks on.
    void QuitoSpray();
    /// She has been hit.
    void MeHanDado();
    /// Starts the kiss.
    void DandoBeso();
    /// The lips meet.
    void Besando();

private:
    void onFirstFrame() override;
    Routine CountSpray();
    Routine walkOnAfter(float delay);
};

/// Tells the secretary whether she is on screen. It sits on her rendered body.
class becomeVisible : public Component {
public:
    Ref<JumpSecre> jSecre;

private:
    void onBecameVisible() override { jSecre->puedeBesar = true; }
    void onBecameInvisible() override { jSecre->puedeBesar = false; }
};

}  // namespace vant
