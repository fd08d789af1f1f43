/*
 * Feeds input events in at the level of the devices and steps the world after each, so that the
 * interface reacts as it does to a player. Most presses first wait in lookFirst until their target
 * has settled. The larger gestures are built from the smaller ones, and steerFocusTo finds its way
 * over the screen by trial.
 */
#include "support/player_input.h"

#include <map>

#include "platform/scheduler.h"
#include "platform/ui.h"
#include "platform/ui/internal/placement.h"
#include "platform/ui/internal/ui_system.h"
#include "platform/world.h"

namespace vant::hands {

namespace {

/// Plays frames while what the press would reach has only just come, or came since the last frame.
template <class Where>
void lookFirst(Where where) {
    // The limit covers the settling time, rounded up, and two frames more. After that the press
    // goes ahead even if something is still settling.
    const int mostFrames = int(std::ceil(targetFrameRate() * ui::Arrivals::kSettlingSeconds)) + 2;
    for (int frame = 0; frame < mostFrames && uiSystem().isSettling(where); ++frame) world().step();
}

}  // namespace

void hold(InputButton button) {
    lookFirst(button);
    input::feed::button(button, true);
    world().step();
}

void release(InputButton button) {
    input::feed::button(button, false);
    world().step();
}

void press(InputButton button) {
    hold(button);
    release(button);
}

void mash(InputButton button) {
    input::feed::button(button, true);
    world().step();
    release(button);
}

void type(std::string_view text) {
    // Text has no button of its own, so it waits for whatever Enter would reach.
    lookFirst(InputButton(Key::Enter));
    input::feed::text(text);
    world().step();
}

void tilt(Stick stick, Vec2 value) {
    input::feed::stick(stick, value);
    world().step();
}

void moveMouseTo(Vec2 position) {
    input::feed::mouseMoved(position, position - input::mousePosition());
    world().step();
}

void moveMouseBy(Vec2 pixels) {
    input::feed::mouseMoved(input::mousePosition(), pixels);
    world().step();
}

void clickAt(Vec2 position) {
    // The move plays its own frame, so the pointer is already there when the button goes down.
    moveMouseTo(position);
    press(MouseButton::Left);
}

void tapAt(Vec2 position) {
    lookFirst(position);
    input::feed::fingerDown(0, position);
    world().step();
    liftFinger();
}

void dragFinger(Vec2 from, Vec2 to, int finger) {
    constexpr int kFrames = 4;
    lookFirst(from);
    input::feed::fingerDown(finger, from);
    world().step();
    // Going from 0 to 100, the finger is reported at 25, 50, 75 and 100, one frame apart.
    for (int frame = 1; frame <= kFrames; ++frame) {
        input::feed::fingerMoved(finger, lerp(from, to, float(frame) / kFrames));
        world().step();
    }
}

void liftFinger(int finger) {
    input::feed::fingerUp(finger);
    world().step();
}

Vec2 screenPointOf(Object& object, Vec2 fraction) {
    const Rect pixels = ui::placementOf(object).screenBounds();
    // With the origin at (100, 50) and a size of (200, 40), the fraction (0.75, 0.5) gives (250,
    // 70).
    return pixels.origin + pixels.size * fraction;
}

void click(Object& object) { clickAt(screenPointOf(object)); }
void tap(Object& object) { tapAt(screenPointOf(object)); }

bool steerFocusTo(Object& object) {
    constexpr int kMostPresses = 200;
    constexpr std::pair<PadButton, Vec2> kDirections[] = {
        {PadButton::Up, {0, 1}}, {PadButton::Down, {0, -1}}, {PadButton::Left, {-1, 0}}, {PadButton::Right, {1, 0}}};

    // From each control it takes the way least tried, and of those the one that heads for the goal.
    std::map<std::pair<const Control*, PadButton>, int> tries;
    world().step();
    // Without a focused control there is nowhere to steer from, and the search fails.
    for (int i = 0; i < kMostPresses && focusedControl(); ++i) {
        const Ref<Control> at = focusedControl();
        if (&at->object() == &object) return true;
        const Vec2 heading = normalized(screenPointOf(object) - screenPointOf(at->object()));
        const Ref<Slider> slider = at.as<Slider>();
        const auto cost = [&](const std::pair<PadButton, Vec2>& way) {
            // Along its own axis a slider would take the press as a change of value, so those two
            // directions are ruled out.
            if (slider && way.second[slider->vertical] != 0) return kInfinity;
            // The dot product lies between -1 and 1, so one earlier try, at 2, outweighs any
            // heading. With the goal straight to the right, Right costs -1 and is taken first. If
            // that leaves the focus in place, Right costs 1 and Up, at 0, is next.
            return float(tries[{at.get(), way.first}]) * 2 - dot(way.second, heading);
        };
        const PadButton button = std::ranges::min(kDirections, {}, cost).first;
        ++tries[{at.get(), button}];
        press(button);
    }
    return false;
}

Ref<Object> findShownText(std::string_view text) {
    for (const Ref<Label>& label : findComponents<Label>()) {
        // A label counts only if it runs, is not fully transparent and is not hidden by what it
        // inherits from its parents.
        const bool shows = label->isRunning() && label->color.a > 0 && ui::inheritedBy(label->object()).isSeen();
        if (shows && label->text.find(text) != std::string::npos) return label->object();
    }
    return {};
}

}  // namespace vant::hands
