/*
 * Gives the enemy tests their means to set up a stage, provoke an enemy and measure what it does.
 * Throwing a doll, shooting, travel and visits step the simulation themselves, so the order of
 * such calls is part of a test. throwAt alone only launches, and its caller has to step.
 */
#include "enemies/enemy_test.h"

#include "platform/renderer/camera.h"
#include "player/camera/CamController.h"
#include "player/core/Salud.h"
#include "player/gun/Disparando.h"
#include "player/movement/ControlPlayer.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/items/usables.h"

namespace vant {

void EnemyTest::playAt(int difficulty, const std::function<void()>& furnish, LevelKind kind) {
    prefs::setInt(prefKeys::Dificil, difficulty);
    // Both preferences are written before the stage starts, so they are in place when furnish adds
    // the enemy.
    prefs::setInt(prefKeys::noads, 1);
    play(kind, furnish);
}

Refs<Object> EnemyTest::points(std::initializer_list<Vec3> places) {
    Refs<Object> result;
    for (const Vec3& place : places) result.emplace_back(createObject("Point", place));
    return result;
}

Refs<Object> EnemyTest::wayPoints(std::initializer_list<Vec3> places, float nominalWait) {
    Refs<Object> result;
    for (const Vec3& place : places) result.emplace_back(addWayPoint(place, nominalWait));
    return result;
}

Object& EnemyTest::cutPathsAt(float z) {
    return createObject("Fence", {0, 1, z}).add<NavObstacle>(Vec3(44, 2, 0.3f)).object();
}

void EnemyTest::throwAt(Object& thing, const Object& target, float speed) {
    thing.setPosition(target.position() + Vec3(2, 1.3f, 0));
    // Only a solid, non-kinematic body is carried by its velocity and strikes what it meets.
    for (const Ref<Collider>& collider : thing.getAll<Collider>()) collider->setTrigger(false);
    thing.get<Body>()->setKinematic(false);
    thing.get<Body>()->setVelocity(kLeft * speed);
}

void EnemyTest::throwDollAt(const Object& target) {
    Object& doll = addThrowable(Throwable::Doll, {0, 0, -15}).object();
    stepFrames();
    doll.tag = tags::Balistica;
    throwAt(doll, target, 10);
    // From 2 metres at speed 10 the doll arrives within 0.2 seconds. It is then destroyed, so that
    // it cannot hit a second time.
    stepSeconds(0.25f);
    destroy(doll);
}

void EnemyTest::shootAt(Vec3 point) {
    instantiate(stage.player.gun->eVFXs, point + kRight * 2.0f).get<Body>()->setVelocity(kLeft * 20.0f);
    stepSeconds(0.2f);
}

float EnemyTest::travel(const Object& enemy, float seconds) {
    const Vec3 from = enemy.position();
    stepSeconds(seconds);
    return distance(from, enemy.position());
}

std::vector<int> EnemyTest::visits(const Object& enemy, const Refs<Object>& round, size_t count) {
    std::vector<int> visited;
    const auto hasSeenEnough = [&] {
        for (int i = 0; i < int(round.size()); ++i) {
            // A point is recorded only when it differs from the last one, so lingering at it
            // counts once: near 0, 0, 1, 1, 0 gives 0, 1, 0. A round of one point can therefore
            // never yield more than one visit.
            const bool isNear = distance(enemy.position(), round[i]->position()) < 1.15f;
            if (isNear && (visited.empty() || visited.back() != i)) visited.push_back(i);
        }
        return visited.size() >= count;
    };
    EXPECT_TRUE(stepUntil(hasSeenEnough, 200));
    return visited;
}

bool EnemyTest::isDying() const { return stage.player.health->muriendo; }

void EnemyTest::expectPlayerRecovers() {
    // A failure here leaves only this method; the calling test goes on.
    ASSERT_TRUE(stepUntil([&] { return hasControl() && !isDying(); }));
    stepSeconds(1.5f);
    Object& camera = stage.player.camera->object();
    EXPECT_EQ(overlay(), 0);
    EXPECT_EQ(cinemaBackground(), 0);
    EXPECT_FALSE(camera.parent());
    EXPECT_THAT(flat(player().position()), IsNear(Vec3(0), 0.1f));
    EXPECT_THAT(camera.position(), IsNear(stage.player.movement->misOjos->position(), 0.1f));
    EXPECT_NEAR(camera.up().y, 1, 0.01f);
    EXPECT_EQ(stage.player.view->fieldOfView, CamController::kNormalFieldOfView);
    EXPECT_EQ(player().layer(), layers::Player);

    // The trigger stays in the world after this method returns, so the flag is shared with its
    // handler and not kept on the stack.
    const auto entered = std::make_shared<bool>(false);
    addTrigger(player().pointToWorld(kForward * 1.5f), Vec3(1)).ActivationEvent.add([entered] { *entered = true; });
    hands::hold(Key::W);
    stepSeconds(0.6f);
    hands::release(Key::W);
    EXPECT_TRUE(*entered);

    const Vec3 heading = camera.forward();
    hands::moveMouseBy({200, 0});
    stepFrames(2);
    EXPECT_GT(angleBetween(heading, camera.forward()), 1);
    hands::press(Key::C);
    stepSeconds(0.5f);
    EXPECT_TRUE(stage.player.movement->isCrouching);
}

}  // namespace vant
