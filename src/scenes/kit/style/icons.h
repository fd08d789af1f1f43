#pragma once

#include "platform/renderer/forward.h"

namespace vant::style {

// clang-format off
enum class Icon {
    // What the player does.
    Hand, Throw, Drop, Crouch, Stand, Run, Eye, Hidden, Bag, Crosshair, Dot, Ring, Blocked, Reload, Flame, Camera,
    // Things.
    Note, Door, Key, Lock, Unlocked, Coin, Gift, Star, Trophy, Bulb, Skull, Heart, Bolt, Bomb, Car, Clock, Calendar,
    Person, Snowflake,
    // Menus.
    Menu, Gear, Home, Play, Pause, Skip, Video, Close, Check, Plus, Minus, Info, Warning, Question, Power, Speaker,
    Globe, Gamepad, Link, Up, Down, Left, Right,
};
// clang-format on
constexpr int kIconCount = int(Icon::Right) + 1;

/// White, and sharp at any size.
TexturePtr spriteOf(Icon icon);

// Dark faces for pictures whose colour the rules set: white leaves them as they are.

TexturePtr discSprite();
TexturePtr cardSprite();
/// Clear in the middle and white towards the edges, to be stretched over the screen.
TexturePtr vignetteSprite();

}  // namespace vant::style
