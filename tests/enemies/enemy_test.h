#pragma once

#include "common/tags.h"
#include "flow/stage_test.h"
#include "platform/audio.h"
#include "platform/navigation.h"
#include "platform/physics.h"

namespace vant {

/// The stage's bare floor, with the means to provoke an enemy.
class EnemyTest : public StageTest {
protected:
    static constexpr Vec3 kFacingBack{0, 180, 0};
    /// A nominal wait that no test outlasts.
    static constexpr float kForever = 1000;

    /// Plays until the player has had control for a moment.
    void playAt(int difficulty, const std::function<void()>& furnish, LevelKind kind = LevelKind::Hive);
    /// The enemy whom `furnish` adds stands in his pose until something happens.
    static void keepPosing(StateController& mind) { mind.waitInPose = kForever; }
    static Refs<Object> points(std::initializer_list<Vec3> places);
    static Refs<Object> wayPoints(std::initializer_list<Vec3> places, float nominalWait = 0.1f);
    /// Cuts the floor in two along that z, for paths only.
    static Object& cutPathsAt(float z);

    /// Flies at the target's chest from 2 m to its right.
    void throwAt(Object& thing, const Object& target, float speed);
    void throwDollAt(const Object& target);
    /// With the weapon's real projectile.
    void shootAt(Vec3 point);

    float distanceToPlayer(const Object& enemy) const { return length(flat(enemy.position() - player().position())); }
    /// Metres that it moves in that time.
    float travel(const Object& enemy, float seconds);
    /// The indices of the points that it comes near, in order, until there are that many.
    std::vector<int> visits(const Object& enemy, const Refs<Object>& round, size_t count);
    bool isDying() const;
    /// Waits for the next day, and checks that he can see, move, look, crouch and set off triggers.
    void expectPlayerRecovers();
};

}  // namespace vant
