/*
 * Checks small visual components one at a time in a bare world, with no player and no puzzle
 * around them. Each test creates the few objects its component needs, lets frames or seconds pass
 * and reads the outcome from renderers, materials, emitters or preferences. Many of them look for
 * effects that pile up or linger: a gain that isn't restored, a colour multiplied twice, a
 * listener left behind. Because of that, they often run an effect twice or stop it halfway.
 */
#include "common/preference_keys.h"
#include "platform/cutscene/camera_rig.h"
#include "platform/localization.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/preferences.h"
#include "platform/renderer.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"
#include "puzzles/effects/Combinador.h"
#include "puzzles/effects/EmissiveBloomController.h"
#include "puzzles/effects/ExplodeShake.h"
#include "puzzles/effects/GestorNavega.h"
#include "puzzles/effects/MeshVisibleSiempre.h"
#include "puzzles/effects/PoolParticleHelper.h"
#include "puzzles/effects/QuitaLightBeam.h"
#include "puzzles/effects/RenderMultiple.h"
#include "puzzles/lightmaps/LightState.h"
#include "puzzles/lightmaps/Manager.h"
#include "puzzles/lightmaps/MapDataAttacher.h"
#include "puzzles/machines/TiltMaterial.h"
#include "puzzles/tools/InputFieldEventCheck.h"
#include "scenes/kit/puzzles/decor.h"
#include "support/world_test.h"

namespace vant {
namespace {

using namespace DynamicLightmaps;

class Effects : public WorldTest {};

TEST_F(Effects, OverlappingShakesEndOnTheGainsFromBeforeTheFirst) {
    Object& view = createObject("View");
    view.add<Camera>().isMain = true;
    view.add<CameraRig>();
    auto& noise = createObject("Shot").add<VirtualCamera>().object().add<CameraNoise>();
    noise.amplitudeGain = 0.3f;
    noise.frequencyGain = 0.7f;
    auto& first = createObject("First").add<ExplodeShake>();
    auto& second = createObject("Second").add<ExplodeShake>();

    // The second blast comes 0.4 seconds into the first. After another 0.3 seconds the amplitude
    // is near (4 + 0.3) / 2 = 2.15, halfway back to the gain from before both blasts. Had the
    // second shake taken the first one's fading gain as its resting value, it would be higher here
    // and would end on the wrong gain. The frequency doesn't fade but stays at 2 until the end.
    for (const bool isCutShort : {false, true}) {
        first.Explode();
        EXPECT_EQ(noise.amplitudeGain, 4);
        stepSeconds(0.4f);
        second.Explode();
        stepSeconds(0.3f);
        EXPECT_EQ(noise.frequencyGain, 2);
        EXPECT_NEAR(noise.amplitudeGain, 2.15, 0.3);
        // In the second round the object is switched off in mid-shake, which must restore the
        // gains just as a finished shake does.
        if (isCutShort) second.object().setActive(false);
        stepSeconds(0.5f);
        EXPECT_EQ(noise.amplitudeGain, 0.3f);
        EXPECT_EQ(noise.frequencyGain, 0.7f);
    }

    // Without a rig the blast is reported as an error and the gains stay untouched.
    destroyComponent(view.get<CameraRig>());
    stepFrames();
    first.Explode();
    expectError("no camera rig");
    EXPECT_EQ(noise.amplitudeGain, 0.3f);
}

TEST_F(Effects, TheGlowIsMultipliedOnceHoweverLongItRuns) {
    const MaterialPtr painted = makeMaterial();
    painted->setEmission({0.25f, 0.5f, 0, 1});
    auto& lamp = createObject("Lamp").add<MeshRenderer>(makeQuadMesh(), painted);
    auto& bloom = lamp.object().add<EmissiveBloomController>();
    bloom.emissiveRenderer = lamp;
    // Each channel is doubled, alpha included: 0.25 becomes 0.5 and 1 becomes 2. If a frame
    // multiplied the result of the frame before, 300 frames would make the values explode.
    stepFrames(300);
    EXPECT_EQ(lamp.sharedMaterial()->getColor(kEmissionColor), Color({0.5f, 1, 0, 2}));
    // At an intensity of 1 the painted colour comes back exactly, so the product is taken from the
    // original and not from the last glow.
    bloom.emissiveIntensity = 1;
    stepFrames();
    EXPECT_EQ(lamp.sharedMaterial()->getColor(kEmissionColor), painted->getColor(kEmissionColor));
}

TEST_F(Effects, LightStatesTakeTurnsAndMoveOnlyTheActiveObjectsThatTheyKnow) {
    const TexturePtr day = makeTexture(Image(1, 1, colors::white)), night = makeTexture(Image(1, 1, colors::black));
    const auto addWall = [](const char* guid) -> MeshRenderer& {
        Object& wall = createObject(guid);
        wall.add<MapDataAttacher>().guid = guid;
        return wall.add<MeshRenderer>();
    };
    MeshRenderer &known = addWall("known"), &hidden = addWall("hidden"), &stranger = addWall("stranger");
    hidden.object().setActive(false);
    auto& lights = createObject("Lights").add<Manager>();
    // Each state lists its objects as guid, map index and an optional scale and offset, followed
    // by two lists of textures, the second of which holds the colour maps. The third state has no
    // colour maps, and its index 7 would be out of range if it were applied.
    lights.lightStates = {{{{"known", 0}}, {day}, {day}},
                          {{{"known", 1, Vec4(0.5f)}, {"hidden", 1}}, {day, day}, {night, night}},
                          {{{"known", 7}}, {day}, {}}};

    // The first state counts as current from the start, so this call goes to the second. It lists
    // the hidden wall, which is skipped for being inactive, and leaves out the stranger.
    lights.NextState();
    EXPECT_EQ(lightMaps().at(1).color, night);
    EXPECT_EQ(known.lightMapScaleOffset, Vec4(0.5f));
    EXPECT_EQ(hidden.lightMapIndex, MeshRenderer::kNoLightMap);
    EXPECT_EQ(stranger.lightMapIndex, MeshRenderer::kNoLightMap);
    lights.NextState();
    EXPECT_EQ(known.lightMapIndex, 1) << "a state without colour maps is not installed";
    // The skipped state still used up its turn, so this call wraps round to the first one.
    lights.NextState();
    EXPECT_EQ(lightMaps().at(0).color, day);
    EXPECT_EQ(known.lightMapIndex, 0);
    // Two lists of different lengths are refused, although an empty second list was accepted
    // above.
    EXPECT_THROW(LightState({}, {day}, {day, night}), std::invalid_argument);
}

TEST_F(Effects, AFlickeringLightStaysNearItsIntensityUntilToldToStop) {
    LightFlicker& flicker = addFlickeringLight({}, colors::white, 5);
    // The set is sorted, so its first and last elements are the largest dips and peaks among 50
    // samples taken over five seconds.
    std::set<float> seen;
    for (int change = 0; change < 50; ++change) {
        stepSeconds(0.1f);
        seen.insert(flicker.source->intensity - flicker.initialIntensity);
    }
    EXPECT_NEAR(*seen.begin(), -0.17, 0.03);
    EXPECT_NEAR(*seen.rbegin(), 0.17, 0.03);

    flicker.noFlicker = true;
    const float last = flicker.source->intensity;
    stepSeconds(1);
    // The light freezes at its last value and doesn't return to the initial intensity.
    EXPECT_EQ(flicker.source->intensity, last);
}

TEST_F(Effects, TheBatteryLightBlinksUntilItIsStoppedDark) {
    auto& lamp = createObject("Lamp").add<MeshRenderer>();
    auto& blink = lamp.object().add<TiltMaterial>();
    blink.miMesh = lamp;
    blink.normal = makeMaterial();
    blink.dark = makeMaterial();
    blink.sinBateria = true;
    const auto isLit = [&] { return lamp.sharedMaterial() == blink.normal; };
    stepFrames();
    EXPECT_NEAR(secondsUntil([&] { return !isLit(); }), 0.5, 0.05);
    EXPECT_NEAR(secondsUntil(isLit), 0.5, 0.05);
    // The lamp has just become lit, so the call itself must darken it. Three seconds would hold
    // several changes at half a second each, so a blink still running would be seen.
    blink.StopBatera();
    EXPECT_FALSE(stepUntil(isLit, 3));
}

TEST_F(Effects, CombinedMeshesStayWhereTheyWere) {
    // The turn of 90 degrees puts the quad in the plane x = 5, one unit wide along z. The part
    // sits 3 higher, so the joined mesh runs from y = -0.5 to 3.5. A merge that ignored either
    // transform would miss these bounds.
    Object& whole = createObject("Whole", {5, 0, 0}, euler(0, 90, 0));
    auto& own = whole.add<MeshRenderer>(makeQuadMesh(), makeMaterial());
    auto& part = whole.addChild("Part", {0, 3, 0}).add<MeshRenderer>(makeQuadMesh(), makeMaterial());
    whole.add<Combinador>();
    stepFrames();
    EXPECT_TRUE(own.isRunning());
    EXPECT_FALSE(part.isRunning());
    EXPECT_THAT(own.bounds().min, IsNear(Vec3(5, -0.5f, -0.5f), 0.001));
    EXPECT_THAT(own.bounds().max, IsNear(Vec3(5, 3.5f, 0.5f), 0.001));
}

TEST_F(Effects, AGridOfCopiesIsJitteredAgainOnlyWhenItMoves) {
    Object& field = createObject("Field");
    field.add<MeshRenderer>(makeQuadMesh(), makeMaterial());
    field.add<RenderMultiple>().rows = 2;
    stepFrames();
    const std::vector<Mat4> first = instancesOfFrame().at(0).matrices;
    // Two rows make ten copies, so a row has five. The tolerance of 0.71 leaves room for a shift
    // of 0.5 along two axes at once, which is about 0.707.
    ASSERT_EQ(first.size(), 10u);
    EXPECT_THAT(Vec3(first[9][3]), IsNear(Vec3(2, 0, -8), 0.71));
    stepFrames();
    EXPECT_TRUE(instancesOfFrame().at(0).matrices == first);
    // The field moves only upwards, so a changed x can only come from a new jitter.
    field.translate(kUp);
    stepFrames();
    EXPECT_NE(instancesOfFrame().at(0).matrices[9][3].x, first[9][3].x);
}

TEST_F(Effects, TheFieldLoggerShowsCharacterCodesAndLetsGoWhenDestroyed) {
    Ref<InputFieldEventCheck> check;
    auto& field = createObject("Field").add<TextField>();
    wire([&] {
        check = createObject("Check").add<Label>().object().add<InputFieldEventCheck>();
        check->InputFieldComponent = field;
    });
    field.type("añ");
    // The codes are those of whole characters: ñ gives the single number 241, not the two bytes it
    // has in UTF-8.
    EXPECT_EQ(check->m_TextComponent->text, "97-241-");
    EXPECT_TRUE(wasLogged(LogLevel::Information, "New text is [añ]."));
    destroy(check->object());
    stepFrames();
    // The check must remove its listener when it goes, or the field would later call into a
    // destroyed object.
    EXPECT_TRUE(field.changed.empty());
}

TEST_F(Effects, AHintedMeshIsSeenFromAnywhereAndItsTwinIsNot) {
    createObject("View").add<Camera>().isMain = true;
    // Both objects share this mesh and stand in the same place behind the camera. If the hint
    // changed the shared mesh to escape culling, the twin would become visible as well.
    const MeshPtr shared = makeQuadMesh();
    const MaterialPtr plain = makeMaterial(colors::white), outlined = makeMaterial(colors::red);
    auto& behind = createObject("Key", {0, 0, -5}).add<MeshRenderer>(shared, plain);
    auto& twin = createObject("Twin", {0, 0, -5}).add<MeshRenderer>(shared, plain);
    Ref<MeshVisibleSiempre> hint;
    wire([&] {
        hint = behind.object().add<MeshVisibleSiempre>();
        hint->miCapa = hint->miMesh = behind;
        hint->normal = plain;
        hint->outlined = outlined;
    });

    hint->PorPistas();
    EXPECT_TRUE(behind.isVisible());
    EXPECT_FALSE(twin.isVisible());
    EXPECT_EQ(behind.sharedMaterial(), outlined);
    hint->Normal();
    EXPECT_FALSE(behind.isVisible());
    EXPECT_EQ(behind.sharedMaterial(), plain);
}

TEST_F(Effects, APooledEffectStartsCleanAndVanishesWithItsChildrenWhenSwitchedOff) {
    const ParticleStyle style{.rate = 20};
    auto& smoke = createObject("Smoke").add<ParticleEmitter>(style);
    auto& sparks = smoke.object().addChild("Sparks").add<ParticleEmitter>(style);
    auto& helper = smoke.object().add<PoolParticleHelper>();
    // The emitters run for a while first, so that Play has a running clock and live particles to
    // clear.
    stepSeconds(0.5f);

    helper.Play();
    EXPECT_EQ(smoke.time(), 0);
    EXPECT_EQ(smoke.particleCount() + sparks.particleCount(), 0);
    stepSeconds(0.5f);
    EXPECT_GT(sparks.particleCount(), 0);
    // Disabling the helper hides the effect and stops the child emitter too. Playing it again has
    // to undo both.
    helper.enabled = false;
    EXPECT_FALSE(smoke.visible || smoke.isPlaying() || sparks.isPlaying());
    helper.Play();
    EXPECT_TRUE(smoke.visible && smoke.isEmitting() && sparks.isEmitting());
}

TEST_F(Effects, ALevelStartsWithItsHiddenMeshesShownAndTheLightOptionAtZeroOrOne) {
    auto& hidden = createObject("Rail").add<MeshRenderer>();
    hidden.enabled = false;
    createObject("Navigation").add<GestorNavega>().skinNoNavega = {hidden};
    stepFrames();
    EXPECT_TRUE(hidden.enabled);

    // Only a stored 1 survives, while 7 and -1 both become 0. The fallback of 9 differs from
    // either result, so a missing preference would be noticed. No frame is stepped, so the value
    // is corrected as soon as the component is added.
    for (const auto& [stored, kept] : {std::pair(1, 1), {7, 0}, {-1, 0}}) {
        prefs::setInt(prefKeys::fxluces, stored);
        createObject("Beams").add<QuitaLightBeam>();
        EXPECT_EQ(prefs::getInt(prefKeys::fxluces, 9), kept);
    }
}

}  // namespace
}  // namespace vant
