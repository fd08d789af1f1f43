#pragma once

#include "platform/scene.h"

namespace vant {

/// What the on-screen buttons and the drop input do.
class TouchActions : public Component {
public:
    Ref<Object> btnDisparo;  ///< The gun's fire button.
    Ref<Object> btnReload;

    void DoOpenMenu();
    /// Opens the menu at the notes.
    void DoOpenNotas();
    void DoGetAction();
    /// Puts back or throws what the player holds.
    void DejarObjeto();
    /// Leaves the dock.
    void Levantate();
    /// Hides the gun's buttons.
    void QuitoBotonShoot();

private:
    void onFrame() override;
};

}  // namespace vant
