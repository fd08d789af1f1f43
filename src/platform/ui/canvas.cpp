#include "platform/ui/canvas.h"

#include "platform/device.h"
#include "platform/renderer/flat_drawing.h"
#include "platform/ui/internal/ui_system.h"

namespace vant {

float screenCanvasScale() {
    const Vec2 ratio = glm::max(device::screenSize(), Vec2(1)) / kReferenceScreen;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::size() const { return isInWorld() ? worldSize : device::screenSize() / screenCanvasScale(); }

void Canvas::onWake() {
    // It is the input that gives the interface its turn, so that has to exist even if nothing is ever pressed.
    inputState();
    uiSystem().add(*this);
    if (!isInWorld()) return;

    FlatRenderer& renderer = object().add<FlatRenderer>();
    renderer.area = {worldSize * -0.5f, worldSize};
    renderer.sortingOrder = sortingOrder;
    renderer.paint = [canvas = Ref(this)](FlatDrawing& drawing) {
        if (canvas) uiSystem().paintCanvas(*canvas, drawing);
    };
}

}  // namespace vant
