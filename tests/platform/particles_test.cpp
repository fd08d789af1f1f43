#include "platform/particles.h"

#include "support/world_test.h"

namespace vant {
namespace {

using ParticlesTest = WorldTest;

TEST_F(ParticlesTest, StoppingLetsParticlesLiveOnAndClearingRemovesThemBelowToo) {
    Object& fire = createObject("Fire");
    auto& flame = fire.add<ParticleEmitter>(ParticleStyle{.rate = 30, .lifetime = 1});
    auto& smoke = fire.addChild("Smoke").add<ParticleEmitter>(ParticleStyle{.rate = 10, .lifetime = 5});
    stepSeconds(3);
    EXPECT_NEAR(flame.particleCount(), 30, 1);
    flame.stop();
    stepSeconds(0.5f);
    EXPECT_NEAR(flame.particleCount(), 15, 1);
    EXPECT_NEAR(smoke.particleCount(), 30, 1);
    flame.clear();
    EXPECT_FALSE(flame.isPlaying() || smoke.isPlaying());
}

TEST_F(ParticlesTest, ABurstFliesFromWhereItWasBornAndEndsWithoutUsingTheWorldsChance) {
    Random untouched = chance();
    Object& gun = createObject("Gun", {0, 10, 0}, euler(0, 90, 0));
    auto& sparks = gun.add<ParticleEmitter>(
        ParticleStyle{.duration = 0.1f, .loops = false, .burst = 8, .lifetime = 2, .speed = 3, .gravity = 2});
    stepFrames();
    gun.setPosition({50, 50, 50});
    stepSeconds(1);
    ASSERT_EQ(sparks.particleCount(), 8);
    EXPECT_THAT(sparks.sprites().front().position, IsNear(Vec3(3, 9, 0), 0.01f));
    EXPECT_TRUE(sparks.bounds().contains({3, 9, 0}));
    stepSeconds(1.1f);
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_EQ(chance().next(), untouched.next());
}

}  // namespace
}  // namespace vant
