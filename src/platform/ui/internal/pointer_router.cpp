/*
 * Turns the input of fingers, mouse, gamepad cursor, use action and shortcuts into moves, presses
 * and releases of Pointer objects. Shortcuts press their own object directly; the other sources
 * ask hitTest what lies at their position and hand the answer to drive, which can also pass a
 * press on to a collider in the world. The node list runs from back to front, so searches go
 * through it in reverse. The order of calls matters: update comes first, since it stores the open
 * panels that later hit tests read.
 */
#include "platform/ui/internal/pointer_router.h"

#include <ranges>

#include "platform/device.h"
#include "platform/physics.h"
#include "platform/renderer/camera.h"
#include "platform/scheduler.h"
#include "platform/ui.h"

namespace vant::ui {

namespace {

constexpr float kPadCursorSpeed = 700;  ///< Canvas units a second.

Ref<Object> pressableCollider(Vec2 screenPoint) {
    const Ref<Camera> camera = mainCamera();
    if (!camera) return {};
    const auto hit =
        castRay(camera->rayThroughScreen(screenPoint), camera->farClip, kDefaultRayLayers, Triggers::Ignore);
    return hit && running<PointerTarget>(hit->collider->object()) ? &hit->collider->object() : nullptr;
}

/// Something solid stands in front of that point of a world canvas. The case that the canvas is set into does not
/// count.
bool isWalledOff(const Node& node, Vec2 screenPoint) {
    constexpr float kMountingDepth = 0.05f;
    const Object* canvas = node.placement.worldCanvas;
    if (!canvas) return false;
    // The point must meet the canvas's plane, as screenToSheet is empty otherwise; hitTest
    // therefore asks covers first.
    const Vec3 point = canvas->pointToWorld(Vec3(*node.placement.screenToSheet(screenPoint), 0));
    const Vec3 eye = mainCamera()->rayThroughScreen(screenPoint).origin;
    const auto hit = castLine(eye, point, kDefaultRayLayers, Triggers::Ignore);
    // Measured to the collider's bounds: one that comes within 0.05 of the point passes for the
    // canvas's mounting, while one 0.2 away blocks it.
    return hit && distance(hit->collider->bounds().closestPoint(point), point) > kMountingDepth;
}

/// An area for dragging the view or placing the stick lies over much of the screen, and must not hide the world.
bool isDragArea(const Node& node) {
    const Object& object = *node.object;
    const bool isStickOrButton = running<VirtualControl>(object) && running<PointerTarget>(object);
    return running<DragTarget>(object) && !node.control && !node.panel && !isStickOrButton;
}

Ref<ScrollView> scrollViewAround(Ref<Object> object) { return object ? object->getInParents<ScrollView>() : nullptr; }

}  // namespace

bool PointerRouter::catchesPointer(const Node& node) const {
    const Object& object = *node.object;
    if (!node.inherited.takesPointer) return false;
    const Picture* picture = running<Picture>(object);
    // This comes before the check for being seen, so a picture with a fade group catches the
    // pointer even when it is faded to nothing.
    if (picture && running<FadeGroup>(object)) return true;
    if (!node.isSeen()) return false;
    const bool isOpenPanel = node.panel && &node.panel->object() == &object &&
                             std::ranges::find(openPanels_, Ref(node.panel)) != openPanels_.end();
    return isOpenPanel || (picture && picture->blocksPointer) || running<PointerTarget>(object) ||
           running<DragTarget>(object);
}

PointerRouter::Hit PointerRouter::hitTest(const Nodes& nodes, Vec2 position) const {
    for (const Node& node : std::views::reverse(nodes)) {
        if (node.covers(position) && catchesPointer(node) && !isWalledOff(node, position)) {
            return {node.object, isDragArea(node)};
        }
    }
    return {};
}

void PointerRouter::drive(Pointer& pointer, const Hit& hit, Vec2 position, InputState::Button button) {
    const auto release = [&] {
        pointer.release();
        for (auto& [owner, press] : colliderPresses_) {
            if (owner != &pointer) continue;
            press.release();
            press.withdraw();
        }
        std::erase_if(colliderPresses_, [](const auto& entry) { return !entry.second.isDown(); });
    };

    pointer.moveTo(position, hit.target);
    if (button.pressed) {
        // The first move lets a pointer that is still down hover over nothing but what it pressed.
        // Ending that press and moving again lets the new one start on what is under the pointer
        // now.
        release();
        pointer.moveTo(position, hit.target);
        pointer.press();
    }
    if (button.pressed && hit.reachesWorld) {
        inputState().tap = position;
        if (const Ref<Object> collider = pressableCollider(position)) {
            // Entries know their owner by address, which holds because fingers live in a map and
            // the other driven pointers are members. The shadow is not moved again, so its release
            // can click wherever the owner has gone by then.
            Pointer& press = colliderPresses_.emplace_back(&pointer, Pointer()).second;
            press.moveTo(position, collider);
            press.press();
        }
    }
    if (!button.held) release();
}

void PointerRouter::update(const Nodes& nodes, const Refs<Panel>& openPanels) {
    openPanels_ = openPanels;
    updateFingers(nodes);
    updateMouse(nodes);
    updatePadCursor(nodes);
}

void PointerRouter::updateFingers(const Nodes& nodes) {
    for (const Finger& finger : inputState().now.fingers) {
        Pointer& pointer = fingers_[finger.id];
        if (finger.landed) {
            // A finger that lands and lifts within one frame goes through both calls: pressed here
            // at landedAt, released below at its last position, which clicks if the target is
            // still the same.
            drive(pointer, hitTest(nodes, finger.landedAt), finger.landedAt, {.held = true, .pressed = true});
        }
        // Losing the focus lifts every finger, which is not the player's way of clicking.
        if (!world().isFocused()) pointer.withdraw();
        drive(pointer, hitTest(nodes, finger.position), finger.position, {.held = !finger.lifted});
        if (!finger.lifted) continue;
        pointer.withdraw();
        // The drive above had held unset and so dropped this finger's collider presses; none is
        // left with the address of the pointer erased here.
        fingers_.erase(finger.id);
    }
}

void PointerRouter::updateMouse(const Nodes& nodes) {
    InputState& state = inputState();
    const bool isInUse = state.lastDevice == InputDevice::KeyboardAndMouse && (state.isPointing || mouse_.isDown());
    const bool isFree = !input::isMouseCaptured() && world().isFocused();
    const Vec2 position = state.now.mousePosition;
    if (state.now.wheel != 0 && isFree) {
        constexpr float kUnitsPerNotch = 70;
        if (const auto view = scrollViewAround(hitTest(nodes, position).target)) {
            view->scrollBy(-state.now.wheel * kUnitsPerNotch);
        }
    }
    if (!isInUse || !isFree) {
        // Ends the press without a click before drive could release it as one. The drive is still
        // needed to let go of the collider presses.
        mouse_.withdraw();
        return drive(mouse_, {}, position, {});
    }

    const Hit hit = hitTest(nodes, position);
    drive(mouse_, hit, position, state.now[MouseButton::Left]);
    if (hit.target || input::isPointerWanted()) state.consume(MouseButton::Left);
    if (state.panelIsOpen) state.consume(MouseButton::Right);
}

void PointerRouter::updatePadCursor(const Nodes& nodes) {
    InputState& state = inputState();
    if (state.freePointers == 0 || state.panelIsOpen || state.lastDevice != InputDevice::Gamepad) {
        padCursor_.reset();
        pad_.withdraw();
        return drive(pad_, {}, {}, {});
    }

    const Vec2 step = input::directionAxes() * kPadCursorSpeed * screenCanvasScale() * unscaledFrameTime();
    const Vec2 screen = device::screenSize();
    // Starts from the middle of the screen after each reset. At full tilt, with a canvas scale of
    // 1 and a frame of 0.02 s, the step is 700 * 0.02 = 14 pixels.
    padCursor_ = glm::clamp(padCursor_.value_or(screen * 0.5f) + step, Vec2(0), screen - 1.0f);
    drive(pad_, hitTest(nodes, *padCursor_), *padCursor_, state.now[PadButton::South]);
    state.consume(Stick::Left);
    state.consume(PadButton::South);
}

void PointerRouter::updateUseAction(const Nodes& nodes) {
    InputState& state = inputState();
    InputState::Button button = state.useAction;
    // A click that is both the use action and a press of the free mouse counts once.
    if (input::isPointerWanted() || state.tap) button.pressed = false;
    // A press already under way goes on to drive even with pressed cleared, so that it ends when
    // the button is let go.
    if (!button.pressed && !use_.isDown()) return;

    Nodes inWorld;
    std::ranges::copy_if(nodes, std::back_inserter(inWorld),
                         [](const Node& node) { return node.placement.worldCanvas; });
    const Vec2 centre = device::screenSize() * 0.5f;
    drive(use_, hitTest(inWorld, centre), centre, button);
    if (!use_.isDown()) use_.withdraw();
}

void PointerRouter::updateShortcuts(const Nodes& nodes, const Panel* front) {
    // Nodes from the front panel's first one onwards are in reach. Going in reverse, the frontmost
    // shortcut consumes a shared button before those behind it look.
    const auto firstInReach = front ? std::ranges::find(nodes, front, &Node::panel) : nodes.begin();
    for (const Node& node : std::views::reverse(std::span(firstInReach, nodes.end()))) {
        Shortcut* shortcut = node.shortcut;
        if (!shortcut || !node.isSeen() || !node.inherited.interactable) continue;
        if (node.control && !node.control->interactable) continue;
        const Vec2 centre = node.placement.screenBounds().center();
        if (shortcut->key) pressShortcut(*shortcut, *shortcut->key, centre);
        if (shortcut->padButton) pressShortcut(*shortcut, *shortcut->padButton, centre);
    }

    for (ShortcutPress& press : shortcutPresses_) {
        // Letting go of the button releases and so clicks; a stopped shortcut or a lost focus goes
        // straight to withdraw, which ends the press without a click.
        if (press.shortcut && press.shortcut->isRunning() && world().isFocused()) {
            if (inputState().now[press.button].held) continue;
            press.pointer.release();
        }
        press.pointer.withdraw();
    }
    std::erase_if(shortcutPresses_, [](const ShortcutPress& press) { return !press.pointer.isDown(); });
}

void PointerRouter::pressShortcut(Shortcut& shortcut, InputButton button, Vec2 position) {
    if (!input::wasPressed(button)) return;
    inputState().consume(button);
    shortcutPresses_.push_back({shortcut, button, {}});
    Pointer& pointer = shortcutPresses_.back().pointer;
    pointer.moveTo(position, shortcut.object());
    pointer.press();
}

}  // namespace vant::ui
