#pragma once

#include "platform/color.h"
#include "platform/scene.h"
#include "platform/ui/control.h"

namespace vant {

/// A control of the menus that colours itself while it is pointed at or focused. One of a group is lit at a time.
class MenuWidget : public Control {
public:
    Color regularColor = colors::white;
    Color highlightColor = Color::hex(0xffeb04);
    Color disabledColor = colors::grey;
    bool highlighted = false;

    MenuWidget() { tintsItself = false; }

    /// Lights it, and no other of its group.
    virtual void executeSelect() = 0;
    /// A widget has to be lit before it can be clicked.
    virtual void executeClick() = 0;
    virtual void highlight();
    virtual void unhighlight();

    void onPointerEnter(const PointerEvent&) override { onFocus(); }
    void onPointerExit(const PointerEvent&) override { onFocusLost(); }
    void onFocus() override;
    void onFocusLost() override;
    void onSubmit() override;

protected:
    /// Gives its parts that colour.
    virtual void tint(Color color) = 0;
    void setUsable(bool usable);

    /// The widgets of that class under its parent, itself included.
    template <class Widget>
    Refs<Widget> siblings() const {
        const Object& group = object().parent() ? *object().parent() : object();
        return group.getAllInChildren<Widget>(Search::IncludingInactive);
    }
    template <class Widget>
    void highlightAloneAmong(const Refs<Widget>& group) {
        for (const Ref<Widget>& widget : group) {
            if (widget && widget->isAwake() && widget->interactable) widget->unhighlight();
        }
        highlight();
    }
};

}  // namespace vant
