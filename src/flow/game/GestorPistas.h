#pragma once

#include "platform/scene.h"

namespace vant {

class ClipPlayer;
class GameGestor;
class UIEffects;

/// Holds the cinema background, and shows the boss deciding to go for coffee.
class GestorPistas : public Component {
public:
    Ref<GameGestor> miGestion;   ///< Found on this object.
    Ref<UIEffects> CinemaFondo;  ///< The cinema background.
    Ref<ClipPlayer> Estanteria;

    /// Starts the coffee sequence.
    void PuzzleCafe();
    /// Slides the shelf aside.
    void MueveEstante();

private:
    void onWake() override;
    Routine SecuenCafe();
    void lookAtBoss();
};

}  // namespace vant
