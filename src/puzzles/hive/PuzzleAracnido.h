#pragma once

#include "platform/scene.h"

namespace vant {

class Canvas;
class GestorGuardias;

/// The panel that sends the two spider robots along new routes.
class PuzzleAracnido : public Component {
public:
    int spider = 0;  ///< Not 0 when a daily reward has removed the spiders.
    Ref<Canvas> cvGame;
    int spider1 = 0, spider2 = 0;  ///< The chosen routes, 0 to 2.
    Ref<GestorGuardias> mGguardia;

    void DelayedIa();
    /// Opens the panel and pauses the game.
    void AbrirPanel();
    /// Closes the panel and applies the routes.
    void CerraPanel();
    /// Wakes the dark boss.
    void ActivaDark();

private:
    void onEnable() override;
};

}  // namespace vant
