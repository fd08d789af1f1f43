#pragma once

#include <array>

#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

class Animator;
class BoxCollider;
class CharacterController;
class GestorMiniGame;
class Label;
class Picture;
class TarnInteraccionActivar;
class Text3D;

namespace tarnholt {
class GesTimeLine;
}  // namespace tarnholt
using tarnholt::GesTimeLine;

/// The door with a six-digit code, and the three floor locks that the robot vacuum opens to reveal it.
class PuzzRoomBa : public Component {
public:
    Ref<MeshRenderer> pantRombo, pantCircle, pantDiaman;  ///< The locks' screens.
    Ref<Animator> animRombo, animCircle, animdiaman;
    Ref<Text3D> textRombo, textCircle, textDiaman;
    Ref<Text3D> textRombo2, textCircle2, textDiaman2;
    MaterialPtr BlackMat, DefaultMat;  ///< The screen of an open lock, and of a closed one.
    Ref<Picture> sliderImg;
    Refs<Object> llaveDoors;  ///< The locks: rhombus, circle, diamond.
    std::vector<Vec3> posLlaveIni;
    Refs<TarnInteraccionActivar> SpecialDoors, PlayerDoors;  ///< Six of each.
    std::string numberChars;
    int numCodesUnlock = 0;
    int numBER = 0;
    int numOk = 0;                                           ///< The code.
    bool def1lock = true, def2lock = true, def3lock = true;  ///< Still closed: circle, diamond, rhombus.
    Ref<Object> defensa1, defensa2, defensa3;                ///< Their barriers against a player on foot.
    Ref<BoxCollider> mechanic1, mechanic2, mechanic3, mechanic4, mechanic5, mechanic6;
    Ref<GestorMiniGame> mGesMin;
    int doorLock = 0;  ///< The lock being opened: 0 rhombus, 1 circle, 2 diamond.
    Ref<CharacterController> mPlayer;
    Ref<Label> codeFinal;
    Ref<GesTimeLine> gesLine;

    void ResetGame();
    /// Sets the room up for a player on foot.
    void QuitaParaPlayer();
    /// Sets the room up for the vacuum.
    void PonParaRoomba();
    /// Starts to fill the bar of that lock.
    void UnlockCode(int cual);
    void UnLockDor();
    /// Brings up the keyboard.
    void SacaTeclado();
    /// Judges what was typed.
    void OnEnterChannelName(std::string cual);
    void CompletadoPassword();
    void WrongPass();

private:
    struct Lock;

    void onFirstFrame() override;
    Routine ActivaSlider();
    Routine UseKeyboard();
    std::array<Lock, 3> locks();
    void open(int index);
    void enableMechanics(bool on);
};

}  // namespace vant
