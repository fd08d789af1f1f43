/*
 * Passes drag events from the screen on to the camera: the start and end switch its drag flag, and
 * the movements between them turn it. Without a camera instance they are dropped.
 */
#include "player/camera/DraggingZone.h"

#include "player/camera/CamController.h"

namespace vant {

void DraggingZone::onDragStart(const PointerEvent& event) {
    if (CamController::instance) CamController::instance->OnStartOrbit(event);
}

void DraggingZone::onDrag(const PointerEvent& event) {
    if (CamController::instance) CamController::instance->DoOrbit(event.movement);
}

void DraggingZone::onDragEnd(const PointerEvent& event) {
    if (CamController::instance) CamController::instance->OnFinishOrbit(event.movement);
}

}  // namespace vant
