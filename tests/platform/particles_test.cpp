/*
 * Runs particle emitters for a set time and compares counts and positions with what rate,
 * lifetime, speed and gravity give by hand. An emitter acts on those below it as well, and its
 * particles keep what they were born with, such as their origin and reach.
 */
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
    // Rate 30 times a lifetime of 1 s keeps 30 alive; half a second after stopping, half of them
    // are left.
    EXPECT_NEAR(flame.particleCount(), 30, 1);
    flame.stop();
    stepSeconds(0.5f);
    EXPECT_NEAR(flame.particleCount(), 15, 1);
    // Three seconds at rate 10 gave 30, none old enough to die. Had the child gone on, it would
    // have 35.
    EXPECT_NEAR(smoke.particleCount(), 30, 1);
    flame.clear();
    EXPECT_FALSE(flame.isPlaying() || smoke.isPlaying());
}

TEST_F(ParticlesTest, ABurstFliesFromWhereItWasBornAndEndsWithoutUsingTheWorldsChance) {
    // A copy of the generator, taken before the emitter exists; equal next draws at the end show
    // that nothing was drawn between.
    Random untouched = chance();
    Object& gun = createObject("Gun", {0, 10, 0}, euler(0, 90, 0));
    auto& sparks = gun.add<ParticleEmitter>(
        ParticleStyle{.duration = 0.1f, .loops = false, .burst = 8, .lifetime = 2, .speed = 3, .gravity = 2});
    stepFrames();
    gun.setPosition({50, 50, 50});
    stepSeconds(1);
    ASSERT_EQ(sparks.particleCount(), 8);
    // The gun faces +x, so after 1 s a spark is at x = 3 and has fallen 2 / 2 = 1 m from y = 10.
    // Moving the gun does not carry it along.
    EXPECT_THAT(sparks.sprites().front().position, IsNear(Vec3(3, 9, 0), 0.01f));
    EXPECT_TRUE(sparks.bounds().contains({3, 9, 0}));
    stepSeconds(1.1f);
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_EQ(chance().next(), untouched.next());
}

TEST_F(ParticlesTest, AParticleStopsWhereItsReachEndedWhenItWasBorn) {
    Object& nozzle = createObject("Nozzle");
    auto& jet = nozzle.add<ParticleEmitter>(ParticleStyle{.rate = 20, .lifetime = 2, .speed = 10, .streak = 0.1f});
    jet.reach = 1.5f;
    stepSeconds(0.5f);
    jet.reach = 4;
    stepSeconds(1);
    const auto sprites = jet.sprites();
    // About 30 were born in 1.5 s and none has reached its lifetime of 2 s.
    ASSERT_GT(sprites.size(), 20u);
    // Those born before the wall moved away are still against it; the rest fly on to the new one.
    const auto& first = sprites.front();
    EXPECT_THAT(first.position, IsNear(Vec3(0, 0, 1.5f), 0.01f));
    EXPECT_EQ(first.streak, Vec3(0));
    // Sprites run from oldest to newest, and the last one has barely left the nozzle.
    EXPECT_THAT(sprites.back().position.z, testing::Lt(1.5f));
    for (const auto& sprite : sprites) EXPECT_LE(sprite.position.z, 4.001f);
    EXPECT_TRUE(std::ranges::any_of(sprites, [](const auto& sprite) { return sprite.position.z > 3.9f; }));
}

}  // namespace
}  // namespace vant
