/*
 * Passes focus, settling and front-panel questions on to the shared uiSystem(), and works out
 * usability afresh on each call from the control's own switch and what its object inherits from
 * above, so no answer here is cached.
 */
#include "platform/ui/control.h"

#include "platform/ui/internal/ui_system.h"
#include "platform/ui/panel.h"

namespace vant {

bool Control::isInteractable() const { return interactable && ui::inheritedBy(object()).interactable; }
bool Control::isUsable() const { return isRunning() && isInteractable() && ui::inheritedBy(object()).isSeen(); }
bool Control::hasFocus() const { return focusedControl().get() == this; }
void Control::focus() { setFocus(this); }

Ref<Control> focusedControl() { return uiSystem().focus.current(); }
void setFocus(Ref<Control> control) { uiSystem().focus.set(control); }
bool isSettled(const Object& object) { return uiSystem().arrivals.isSettled(object); }
Ref<Panel> frontPanel() { return uiSystem().focus.frontPanel(); }

}  // namespace vant
