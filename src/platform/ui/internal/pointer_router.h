#pragma once

#include <map>

#include "platform/input/input_state.h"
#include "platform/ui/internal/node.h"
#include "platform/ui/internal/pointer.h"

namespace vant {
class Shortcut;
}

namespace vant::ui {

/// Finds what the fingers, the mouse and their stand-ins point at, and presses it.
class PointerRouter {
public:
    void update(const Nodes& nodes, const Refs<Panel>& openPanels);
    /// Those of the nodes behind `front` are out of reach.
    void updateShortcuts(const Nodes& nodes, const Panel* front);
    /// With no free pointer, the use action presses what is at the centre of the view.
    void updateUseAction(const Nodes& nodes);

    /// Where the gamepad's pointer is, while there is one.
    std::optional<Vec2> padCursor() const { return padCursor_; }

private:
    struct Hit {
        Ref<Object> target;
        /// Nothing but a look or stick area is in the way of the world.
        bool reachesWorld = true;
    };
    struct ShortcutPress {
        Ref<Shortcut> shortcut;
        InputButton button;
        Pointer pointer;
    };

    bool catchesPointer(const Node& node) const;
    Hit hitTest(const Nodes& nodes, Vec2 position) const;
    void drive(Pointer& pointer, const Hit& hit, Vec2 position, InputState::Button button);
    void updateFingers(const Nodes& nodes);
    void updateMouse(const Nodes& nodes);
    void updatePadCursor(const Nodes& nodes);
    void pressShortcut(Shortcut& shortcut, InputButton button, Vec2 position);

    Refs<Panel> openPanels_;
    std::map<int, Pointer> fingers_;
    Pointer mouse_, pad_, use_;
    /// Presses on colliders, each by the pointer that it shadows.
    std::vector<std::pair<const Pointer*, Pointer>> colliderPresses_;
    std::vector<ShortcutPress> shortcutPresses_;
    std::optional<Vec2> padCursor_;
};

}  // namespace vant::ui
