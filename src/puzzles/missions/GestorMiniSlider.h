#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

class Picture;
class Slider;
class Text3D;

/// The hacking panel that ends the lord mission: a bouncing marker has to be stopped low, on three bars in a row.
class GestorMiniSlider : public Component {
public:
    static constexpr float kTop = 10;
    static constexpr float kPassBelow = 4;

    Ref<Slider> mSlide1, mSlide2, mSlide3;
    Ref<Picture> imSlide1, imSlide2, imSlide3;
    TexturePtr redIcon, greeIcon;
    int stepSlider = 1;   ///< The bar in play, 1 to 3.
    bool parado = false;  ///< The marker is stopped.
    Ref<Object> CVMinigame;
    bool canPlay = false;
    Ref<Text3D> TextTeleport, TextTeleport2;
    bool hacked = false;
    float magnetTimeCounter = kTop;  ///< The marker.
    Ref<Slider> magnetSlider;
    float speedSl1 = 5;     ///< Units a second.
    bool subiendo = false;  ///< The marker is rising.
    Event<> closed;

    /// Starts a run at the first bar.
    void Iniciando();
    /// Moves the marker by one frame.
    void MoviendoSL(Slider& itemSl);
    /// The stop button.
    void UpdateSlide();
    /// A bar is passed.
    void Ganamos();
    /// Puts the next bar in play.
    void Step2Ganamos();
    /// A miss.
    void MalValor();
    /// Closes the panel.
    void Cerramos();
    /// Ends the mission.
    void LanzaVideo();

private:
    void onFrame() override;
    void putInPlay(int bar);
};

}  // namespace vant
