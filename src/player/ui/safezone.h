#pragma once

#include "platform/scene.h"

namespace vant {

class UiRect;

/// Keeps its rectangle clear of the screen's notches and rounded corners.
class safezone : public Component {
public:
    Ref<UiRect> rectTransform;
    Rect _safeArea;  ///< The area that it was last fitted to.

    void UpdateSafeArea();

private:
    void onWake() override;
    void onFrame() override;
};

}  // namespace vant
