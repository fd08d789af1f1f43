/*
 * Sends a figure through the "sample" level on a navigation agent, knocks it down as a ragdoll,
 * stands it up again and lets it climb the stair. Agent, ragdoll and animator share one root
 * object, so the agent is switched off before the fall and on again only after getUp.
 */
#include "platform/level.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "scenes/kit/figures/figures.h"
#include "support/world_test.h"

namespace vant {
namespace {

using FigureInLevel = WorldTest;

TEST_F(FigureInLevel, OnAnAgentItWalksIsKnockedAgainstAWallGetsUpAndClimbsTheStair) {
    const Level& level = loadLevel("sample");
    const Vec3 corridor = level.marker("corridor").position, stairTop = level.marker("stair-top").position;
    Object& root = level.objectAt("start");
    const Figure figure = addFigure(root, Character::Cyborg);
    Ragdoll& ragdoll = addRagdoll(root, Character::Cyborg);
    auto& agent = root.add<NavAgent>();
    agent.speed = 1.4f;
    figure.animator->state("walk").onTrigger("go");
    const auto walkTo = [&](Vec3 goal) {
        figure.animator->setTrigger("go");
        agent.setDestination(goal);
        // Measured from the root and kept as a minimum over the whole walk, so one frame of
        // stooping fails the check even while the stair raises the figure.
        float lowestHead = kInfinity;
        const float took = secondsUntil([&] {
            lowestHead = std::min(lowestHead, figure.head->position().y - root.position().y);
            return !agent.hasPath();
        });
        // Rules out a path that was given up at once.
        EXPECT_GT(took, 2);
        EXPECT_GT(lowestHead, 1.4f);
        EXPECT_TRUE(figure.animator->isIn("walk"));
        EXPECT_THAT(root.position(), IsNear(goal, 0.1f));
    };

    walkTo(corridor + kBack * 1.2f);

    agent.enabled = false;
    ragdoll.fall(kRight * 4.0f);
    stepSeconds(5);
    EXPECT_LT(figure.hips->position().y, 0.5f);
    // A limb pushed through the wall would have its centre of mass in another room, or in none.
    for (const Ref<Body>& limb : ragdoll.bodies()) {
        EXPECT_EQ(level.roomAt(limb->centerOfMass()), "corridor") << limb->object().name;
    }

    ragdoll.getUp();
    agent.enabled = true;
    EXPECT_TRUE(figure.animator->isIn("get up"));
    stepSeconds(2);
    walkTo(stairTop);
}

}  // namespace
}  // namespace vant
