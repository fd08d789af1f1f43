#pragma once

// Where input comes in: the window calls these for the real devices, and tests for imagined ones. All of it takes
// effect in the next frame. Positions are pixels from the bottom left. Losing the focus releases everything.

#include <string_view>

#include "platform/input/devices.h"

namespace vant::input::feed {

/// Key repeats of the system may be passed on too; they count only when editing text.
void button(InputButton which, bool down);
/// UTF-8, as the keyboard layout made it.
void text(std::string_view typed);

/// On a phone the mouse acts as a finger, which is down while the left button is.
void mouseMoved(Vec2 position, Vec2 movement);
void mouseWheel(float notches);

void fingerDown(int id, Vec2 position);
void fingerMoved(int id, Vec2 position);
void fingerUp(int id);

/// Each axis within -1..1, y up, with no dead zone applied.
void stick(Stick which, Vec2 value);
/// Whether any gamepad is plugged in. Unplugging releases its buttons and sticks.
void gamepadConnected(bool connected);

}  // namespace vant::input::feed
