#pragma once

#include "platform/scene.h"

namespace vant {

class CamController;
class Camera;
class Canvas;
class Outline;
class Picture;
class itemHud;

/// Keeps the switched-on icons over their items, and hides those whose item is out of sight.
class ManagerHud : public Component {
public:
    Refs<itemHud> hudIcon;
    Refs<Picture> icoHint;  ///< One per item, in the same order.
    Ref<Camera> ourCamera;
    Ref<CamController> CamControl;
    Ref<Canvas> mcanvas;
    LayerMask layerMask;  ///< What the line of sight can hit.
    int getHint = 0;
    int nCapitulo = 0;
    Refs<Outline> reveals;  ///< Chapter 1 outlines these in place of showing icons.
    bool cleaned = true;
    bool canClean = false;  ///< The icons have been handed out.

    /// Hides every icon.
    void CheckImages();
    /// Shows the outlines for a value other than 0, and hides them for 0.
    void DisableOutline(int estado);

private:
    void onFirstFrame() override;
    void onFrame() override;
    void assignIcons();
    void DelayLol();
    bool placeIcon(const itemHud& item);
};

}  // namespace vant
