#pragma once

namespace vant {

class Level;
class Manager;

/// Gives the level's baked lightings to a manager, in their order. Its NextState then switches the light on the level
/// and on everything that moves in it.
Manager& addLightStates(Level& level);

}  // namespace vant
