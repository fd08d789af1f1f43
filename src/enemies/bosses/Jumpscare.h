#pragma once

#include "enemies/bosses/JumpBoss.h"
#include "platform/color.h"
#include "platform/renderer/forward.h"

namespace vant {

class Animator;

/// The dark boss, who pulls the camera into his leap and whose skin blinks.
class Jumpscare : public JumpBoss {
public:
    Ref<Object> JumpBody;  ///< The body shown during the leap.
    Ref<MeshRenderer> Mask;
    Ref<Object> Cuerpo;  ///< His usual body.
    Ref<Animator> CamJump;
    Ref<Camera> CameraJump;
    bool imDark = false;
    float elapsedTime = 0;
    float waitTime = 0.35f;  ///< Seconds that the camera glides.
    MaterialPtr targetMaterial;
    Color emissionColor = colors::red;
    float blinkDuration = 3;
    float blinkInterval = 0.1f;
    Event<> woken;  ///< By the director, just before it sets him going.

    void Jumpscare1() override;
    void EndDeadBoss();
    /// Swaps the leaping body for the usual one.
    void Activador();
    void VisibleMesh(bool visible);
    /// Puts the skin's glow out.
    void ResetSkin();
    /// A knock-out that takes no account of cutscenes. Hit zones and the director use the office boss's.
    void MeHanDado();
    void RagdollSI();

private:
    void onFirstFrame() override;
    Routine TeleportAnim();
    Routine BlinkEmission();
    void setGlow(Color color, bool on);
    Routine lieDown();
};

}  // namespace vant
