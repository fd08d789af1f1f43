#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

class BoxCollider;
class Label;
class Picture;
class Slider;

/// A wall panel whose bars and label mirror the Hive's cables.
class ControlPanel : public Component {
public:
    Ref<Label> onOff;
    Ref<Slider> yellowBar, orangeBar, greenBar;
    Ref<Label> current;
    Ref<Picture> imgCamera;
    bool canUseit = true;  ///< It may start an animation of its bars.
    bool activado = false;
    Ref<BoxCollider> mBox;
    bool actCam = false;  ///< The orange animation is a switch-on.
    Ref<MeshRenderer> miMesh;
    MaterialPtr matOn, matOff;

    void YellowPanelOn();
    void SetOffYellowPanel();
    void SetOffOrangePanel();
    /// Shows the alarm going on or off.
    void ControlOrangeOff(bool alarm);
    /// Makes it usable again.
    void ReactivaMe();
    void SetMeGreen();
    /// Shows the green cable as on.
    void ActivaVerde();
    /// Shows the green cable as off.
    void ApagaVerde();
    void DelayHint();
    void Mensaje();

private:
    void onEnable() override;
    Routine animateYellow();
    Routine animateOrange();
};

}  // namespace vant
