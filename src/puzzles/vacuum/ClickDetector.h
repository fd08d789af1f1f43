#pragma once

#include "platform/scene.h"
#include "platform/ui/events.h"

namespace vant {

class Dragger;

/// One of the two arrow buttons that move the catcher.
class ClickDetector : public Component, public PointerTarget {
public:
    Ref<Dragger> mDragger;
    bool left = false;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
};

}  // namespace vant
