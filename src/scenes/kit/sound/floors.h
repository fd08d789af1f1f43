#pragma once

#include <string>
#include <vector>

namespace vant {

class Level;
struct PlayerKit;

struct FloorSound {
    std::string sound;
    std::vector<std::string> rooms;
};

/// Gives the player's steps another sound than his usual one in those rooms.
void addFloorSounds(const Level& level, const PlayerKit& player, const std::vector<FloorSound>& floors);

}  // namespace vant
