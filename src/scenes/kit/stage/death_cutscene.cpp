/*
 * Plays the game over on a separate set: a row of desks with hypnotised sitters, and the given
 * boss who comes up behind them. buildSet puts the furniture, figures and lights together and
 * leaves the set inactive. addDeathCutscene then writes a script whose first step shows the set,
 * with camera spots and the walk given in the set's own axes, and puts it in the cineDeadDir slot.
 */
#include "platform/renderer.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/mazes.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {

namespace {

/// Out of every level's sight.
constexpr Vec3 kSetPosition{0, 340, 0};
// The desk tops are 1.5 wide, so 2.3 from middle to middle leaves a gap of 0.8 between neighbours.
constexpr float kDeskSpacing = 2.3f;
constexpr int kDesksToEachSide = 2;
constexpr Color kScreenLight = Color::hex(0xb9a4ff);

void addDesk(Shapes& furniture) {
    furniture.paint(0x77695a).box({0, 0.73f, 0.8f}, {1.5f, 0.04f, 0.72f}, 0.008f);
    // A leg 0.71 high with its middle at 0.355 stands on the floor and ends at 0.71, the underside
    // of the top (0.73 less half of 0.04).
    furniture.paint(0x2b2e35).mirrored([&] { furniture.box({0.7f, 0.355f, 0.8f}, {0.05f, 0.71f, 0.64f}); });
    furniture.box({0, 1.13f, 0.98f}, {0.66f, 0.46f, 0.04f}, 0.01f).box({0, 0.83f, 1}, {0.07f, 0.18f, 0.03f});
    furniture.box({0, 0.76f, 0.58f}, {0.42f, 0.02f, 0.14f}, 0.005f);
    furniture.paint(0x1e2b3d).box({0, kSeatHeight - 0.04f, 0}, {0.46f, 0.08f, 0.46f}, 0.03f);
    furniture.box({0, 0.76f, -0.27f}, {0.44f, 0.44f, 0.06f}, 0.03f);
    furniture.paint(0x17181c).cylinder({0, 0.22f, 0}, 0.03f, 0.36f).cylinder({0, 0.03f, 0}, 0.27f, 0.04f);
}

void addLight(Object& parent, Vec3 position, Color color, float intensity, float range) {
    auto& light = parent.addChild("Light", position).add<Light>();
    light.color = color;
    light.intensity = intensity;
    light.range = range;
}

/// Gives the one who sits there.
Figure addWorkplace(Object& set, int number) {
    Object& place = set.addChild("Workplace", kRight * (kDeskSpacing * float(number)));
    Shapes furniture;
    addDesk(furniture);
    showModel(place, furniture);

    // The monitor's near face is at 0.98 - 0.02 = 0.96, so 0.955 holds the spiral just in front of
    // it, turned round to face the sitter.
    addSpiralScreen({place.pointToWorld({0, 1.13f, 0.955f}), {0, 180, 0}}, {0.62f, 0.42f}).setParent(place);
    if (std::abs(number) <= 1) addLight(place, {0, 1.25f, 0.75f}, kScreenLight, 1.1f, 2.6f);

    // Turns the desk numbers -2 to 2 into 0 to 4, so the worker's number is not negative and no
    // two sitters share one.
    const Figure worker = addFigure(place.addChild("Sitter"), officeWorker(number + kDesksToEachSide));
    worker.animator->play("sit hypnotised");
    worker.trance->setActive(true);
    return worker;
}

Object& buildSet(Character boss) {
    Object& set = createObject("LastDesk", kSetPosition);
    showModel(set.addChild("Floor"), Shapes().paint(0x30343c).box({0, -0.05f, 0}, {24, 0.1f, 16}), "carpet");
    for (int number = -kDesksToEachSide; number <= kDesksToEachSide; ++number) addWorkplace(set, number);
    // addDeathCutscene finds the boss by this name, so change both together.
    addFigure(set.addChild("Overseer", {-0.6f, 0, -3.4f}), boss);
    addLight(set, {-0.6f, 2.3f, 0.2f}, Color::hex(0xff5a3c), 1.0f, 4.5f);
    set.setActive(false);
    return set;
}

}  // namespace

void addDeathCutscene(const LevelStage& stage, Character boss) {
    Object& set = buildSet(boss);
    const Ref<Object> overseer = set.findChild("Overseer");
    const auto spot = [&](float x, float y, float z) { return Spot(set, {x, y, z}); };

    Cutscene script(12);
    // The last shot starts at 7.8 and the screen is covered from 12 - 1.41 = 10.59, so about 2.8 s
    // of it are seen. The laugh and its sound share 6.4 and must be moved together.
    script.show(0, set)
        .signal(0, [] { setLightProbes({}); })
        .signal(0, [] { setAmbientLight(LightProbe::gradient(Color::hex(0x33333f), Color::hex(0x141218))); })
        .shot(0, {.from = spot(0.08f, 1.13f, 0.62f), .to = spot(0.95f, 1.45f, -0.4f), .lookAt = spot(0, 1.13f, 0.95f)})
        .sound(0.3f, "hypnofx")
        .walk(2.5f, 6.2f, overseer, {spot(-0.6f, 0, -0.75f)})
        .shot(
            4,
            {.from = spot(-0.42f, 1.16f, 0.88f), .lookAt = spot(-0.22f, 1.45f, -0.2f), .fieldOfView = 58, .zoomTo = 50})
        .act(6.4f, overseer, "laugh")
        .sound(6.4f, boss == Character::ChristmasBoss ? "SantaLaugh" : "BossLaugh")
        .shot(7.8f, {.from = spot(0.9f, 1.6f, 2.4f), .to = spot(1.8f, 2.5f, 5.6f), .lookAt = spot(0, 1.1f, 0)});
    addCutscene(stage, &GesTimeLine::cineDeadDir, std::move(script), {.music = "GameOver"});
}

}  // namespace vant
