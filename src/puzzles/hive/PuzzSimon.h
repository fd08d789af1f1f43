#pragma once

#include "platform/scene.h"

namespace vant {

class Animator;
class BoxCollider;
class BtnSetting;

/// A lock box that flashes a sequence on its buttons and opens when the player repeats it.
class PuzzSimon : public Component {
public:
    int startingSequenceCount = 4;
    std::vector<int> simonSequence;
    std::vector<int> userSequence;
    bool animatingSequence = false;
    Refs<BtnSetting> buttons;  ///< Their ids run from 0.
    Ref<Animator> boxAnim;     ///< With the states "Abreme" (open) and "Bajar" (closed).
    int facil = 0;             ///< The difficulty.
    float tiempo = 0;          ///< Seconds before each flash.
    bool tomaEmble = false;    ///< Solved.
    bool playing = false;
    Ref<BoxCollider> touchSyste;
    Event<> solved;
    Event<> wasReset;

    /// Starts the game.
    void IniciaDoor();
    /// Draws a new sequence and shows it.
    void ResetGame();
    void AddToUserSequence(int id);
    bool CompareSequences();
    bool EqualSequenceLength() const;
    Ref<BtnSetting> GetButtonFromID(int id) const;
    void Completado();
    /// Closes the box and waits for a new start.
    void ResetDoors();
    void ClearUserSequence();

private:
    void onWake() override;
    Routine GameLoop();
    Routine AnimateButtonSequence();
    Routine showError();
    Routine clearHintLater();
};

}  // namespace vant
