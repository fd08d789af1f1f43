/*
 * Writes the kind of the latest pointer event into a label, and logs the pointer's position on
 * each drag event.
 */
#include "puzzles/tools/MoveItem.h"

#include "platform/ui/label.h"

namespace vant {

void MoveItem::onWake() { direction = Vec2(0); }

void MoveItem::onPointerDown(const PointerEvent&) { tekst->text = "Pointer down"; }

void MoveItem::onDrag(const PointerEvent& event) {
    tekst->text = "Pointer drag";
    logInfo("({}, {})", event.position.x, event.position.y);
}

void MoveItem::onPointerUp(const PointerEvent&) { tekst->text = "Pointer up"; }

}  // namespace vant
