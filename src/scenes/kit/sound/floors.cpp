/*
 * Puts a component on the player that looks up, frame by frame, which listed room he is in and
 * writes that room's step sound into his movement. Room bounds are read once during setup.
 */
#include "scenes/kit/sound/floors.h"

#include "platform/level.h"
#include "player/movement/ControlPlayer.h"
#include "scenes/kit/player/player_kit.h"

namespace vant {
namespace {

/// Keeps the sound of the player's steps true to the floor that he is on.
class Footing : public Component {
public:
    struct Floor {
        Bounds room;
        std::string sound;
    };

    Ref<ControlPlayer> player;
    std::string usualSound;
    std::vector<Floor> floors;

private:
    void onFrame() override {
        const Vec3 here = object().position();
        // The first match wins, so the order of the list decides where rooms overlap.
        const auto floor = std::ranges::find_if(floors, [&](const Floor& each) { return each.room.contains(here); });
        player->walkSound = floor == floors.end() ? usualSound : floor->sound;
    }
};

}  // namespace

void addFloorSounds(const Level& level, const PlayerKit& player, const std::vector<FloorSound>& floors) {
    auto& footing = player.player->add<Footing>();
    footing.player = player.movement;
    // Has to be read before the first frame, which may overwrite it.
    footing.usualSound = player.movement->walkSound;
    for (const FloorSound& floor : floors) {
        for (const std::string& room : floor.rooms) footing.floors.push_back({level.roomBounds(room), floor.sound});
    }
}

}  // namespace vant
