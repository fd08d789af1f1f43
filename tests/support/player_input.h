#pragma once

// A player's hands, for tests. Everything goes in where the real devices' input does, and each call plays the frames
// that it takes to have its effect. Like a player, they look before they press: while something on the screen has only
// just come, and so takes no press yet, they wait.

#include <string_view>

#include "platform/input/feed.h"
#include "platform/scene.h"

namespace vant::hands {

void hold(InputButton button);
void release(InputButton button);
/// Down for one frame, then up.
void press(InputButton button);
/// The same without looking first, as a player hammers a key.
void mash(InputButton button);
void type(std::string_view text);
void tilt(Stick stick, Vec2 value);

void moveMouseTo(Vec2 position);
/// As a captured mouse reports it: movement with no change of position.
void moveMouseBy(Vec2 pixels);
void clickAt(Vec2 position);

void tapAt(Vec2 position);
/// Lands, moves over a few frames and stays down.
void dragFinger(Vec2 from, Vec2 to, int finger = 0);
void liftFinger(int finger = 0);

/// The pixel at the centre of an interface object, or at another fraction of its rectangle.
Vec2 screenPointOf(Object& object, Vec2 fraction = {0.5f, 0.5f});
// These press the screen there, so whatever covers the object gets the press instead.
void click(Object& object);
void tap(Object& object);

/// Moves the focus to the object's control with the direction pad. False when it cannot be reached that way.
[[nodiscard]] bool steerFocusTo(Object& object);

/// A label that is to be seen and whose text contains `text`; empty when there is none.
Ref<Object> findShownText(std::string_view text);

}  // namespace vant::hands
