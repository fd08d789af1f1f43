/*
 * Opens and closes each hinged door of the Office, the Hive and the Christmas level with the
 * player on either side, and checks that the leaf swings away from him. Each level gets a fresh
 * world, and each door is left closed for the next try.
 */
#include "common/preference_keys.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "player/core/TarniPlayer.h"
#include "player/doors/Puerta.h"
#include "scenes/christmas/christmas.h"
#include "scenes/hive/hive.h"
#include "scenes/office/office.h"
#include "support/world_test.h"

namespace vant {
namespace {

using LevelDoors = WorldTest;

/// From the middle of the doorway, on the floor.
constexpr float kStandingOff = 1.1f;

TEST_F(LevelDoors, EveryHingedDoorSwingsAwayFromThePlayerOnEitherSide) {
    for (const auto build : {buildOffice, buildHive, buildChristmas}) {
        restartWorld();
        prefs::setInt(prefKeys::Dificil, 0);
        wire(build);
        stepFrames(2);
        Object& player = TarniPlayer::Instance->object();
        const Refs<Puerta> doors = findComponents<Puerta>();
        ASSERT_FALSE(doors.empty());
        for (const Ref<Puerta>& door : doors) {
            // The pivot turns with the leaf, so the doorway above it serves as the fixed frame for
            // position and direction.
            const Object& doorway = *door->doorPivot->parent();
            for (const float side : {-1.0f, 1.0f}) {
                SCOPED_TRACE(fmt::format("{} from {}", doorway.path(), side > 0 ? "ahead" : "behind"));
                const Vec3 stand = doorway.position() + doorway.forward() * side * kStandingOff;
                player.translate(stand + kUp - player.position());
                stepFrames();
                // The same call opens a closed door and closes an open one; 0.6 seconds are
                // allowed for each swing.
                door->DoorPlayer();
                stepSeconds(0.6f);
                ASSERT_FALSE(door->isClosed);
                const Vec3 leaf = door->MiBox->bounds().center();
                // Multiplying by side makes one check serve both: from ahead (1) the leaf's centre
                // must lie beyond -0.3 along the doorway's forward, from behind (-1) beyond 0.3.
                EXPECT_LT(side * dot(leaf - doorway.position(), doorway.forward()), -0.3f);
                door->DoorPlayer();
                stepSeconds(0.6f);
                ASSERT_TRUE(door->isClosed);
            }
        }
    }
}

}  // namespace
}  // namespace vant
