#pragma once

#include <string_view>

namespace vant::layers {

constexpr int Default = 0;  ///< Also the player, while enemies are to ignore him.
constexpr int Hidden = 2;   ///< Rays pass through it unless they ask for it.
constexpr int Interface = 5;
constexpr int Spider = 6;
constexpr int ChristmasBoss = 7;   ///< He alone, so that the flamethrower can tell him.
constexpr int ExamineObject = 8;   ///< What the player holds or has stored.
constexpr int PickupObject = 9;    ///< Loose things that can be picked up.
constexpr int PutBackObject = 10;  ///< Spots where a thing can be put back.
constexpr int Suelo = 11;          ///< The floor.
constexpr int Puertas = 12;        ///< Doors that block only the security guard's sight.
constexpr int Prop = 13;
constexpr int Guarida = 14;  ///< Hiding places that do the same.
constexpr int VisionBlocker = 15;
constexpr int Player = 18;  ///< The player, while enemies can see him.
constexpr int QuietSurface = 19;
constexpr int SecondQuietSurface = 20;
constexpr int MiniGameItem = 21;
constexpr int Driver = 23;  ///< The player at the wheel of the escape car.
constexpr int Weapon = 26;
constexpr int GuideMarker = 27;
constexpr int ItemHint = 28;

/// The number of the layer with that name, or -1.
int byName(std::string_view name);

}  // namespace vant::layers
