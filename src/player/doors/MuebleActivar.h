#pragma once

#include "platform/scene.h"

namespace vant {

class Animator;

/// A cabinet whose two doors open and close together.
class MuebleActivar : public Component {
public:
    bool cabinetOpen = false;
    Ref<Object> puertaIzquirda;  ///< The left handle.
    Ref<Object> puertaDerecha;   ///< The right handle.
    Ref<Animator> miAnim;
    std::string abrir;   ///< The key of the prompt to open it.
    std::string cerrar;  ///< The key of the prompt to close it.

    void openCabinet();
    void closeCabinet();
    // The ends of its two clips.
    void setCabinetOpen() { cabinetOpen = true; }
    void setCabinetClosed() { cabinetOpen = false; }
    bool isCabinetOpen() const { return cabinetOpen; }

private:
    void onWake() override;
    void swing(const std::string& nextPromptKey, const char* trigger, const char* oppositeTrigger);
};

}  // namespace vant
