/*
 * Builds the small level that the flow tests run in and drives its player. The same two boxes give
 * the colliders, the models and the baked paths, so what blocks the player also blocks the
 * enemies. open() registers a scene whose builder fills `stage` and then loads it; the other
 * helpers read `stage` and so need open() or play() first.
 */
#include "flow/stage_test.h"

#include "common/scene_names.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/scene_loading.h"
#include "player/core/Salud.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/movement/ControlPlayer.h"
#include "player/ui/UIEffects.h"
#include "scenes/kit/items/model.h"

namespace vant {

namespace {

// The top lies at y = 0, the height from which standAt() measures.
constexpr Bounds kFloor{{-20, -1, -20}, {20, 0, 20}};
constexpr Bounds kWall{{-14, 0, 4.9f}, {-6, 3, 5.1f}};

const std::vector<uint8_t>& paths() {
    // Baked on the first call only, then shared by the later tests of the same run.
    static const std::vector<uint8_t> baked = [] {
        NavGeometry geometry;
        geometry.addBox(kFloor.center(), kFloor.size());
        geometry.addBox(kWall.center(), kWall.size(), {}, kNotWalkable);
        return bakeNavigation(geometry);
    }();
    return baked;
}

void addRoom() {
    setAmbientLight(LightProbe::uniform(Vec3(1)));
    for (const Bounds& box : {kFloor, kWall}) {
        Object& solid = createObject("Solid", box.center());
        solid.add<BoxCollider>(box.size());
        showModel(solid, Shapes().paint(0x606060).box({}, box.size()));
    }
    createObject("Paths").add<NavSurface>(paths());
}

}  // namespace

StageTest::StageTest() {
    // Goes with 60 frames a second. A test that wants another quality writes the key after this
    // constructor and before open().
    prefs::setInt(prefKeys::Calidad, 1);
    registerScene({sceneNames::MainMenu, [] {}});
}

void StageTest::open(LevelKind kind, const std::function<void()>& furnish) {
    // `furnish` is captured by value because the scene keeps this builder after open() has
    // returned. It runs last, so it can already use `stage` and game().
    registerScene({sceneNames::Escena, [this, kind, furnish] {
                       addRoom();
                       stage = addStage({.kind = kind});
                       game().batery = createObject("Battery");
                       if (furnish) furnish();
                   }});
    loadScene(sceneNames::Escena);
    stepFrames();
}

void StageTest::play(LevelKind kind, const std::function<void()>& furnish) {
    open(kind, furnish);
    waitForControl();
    stepSeconds(1.1f);
}

JumpBoss& StageTest::addBoss() {
    return addOfficeBoss(stage, {18, 0, 18}, {addWayPoint({18, 0, 17}), addWayPoint({15, 0, 18})}).boss;
}

Cutscene StageTest::script(float seconds) {
    return Cutscene(seconds).shot(0, {.from = {5, 5, 5}, .lookAt = {0, 0, 0}});
}

// All three must hold: a player in the FREE state still has no control while his movement is
// switched off in either way.
bool StageTest::hasControl() const {
    return stage.player.interaction->currentInteractionState == eInteractionState::FREE &&
           stage.player.movement->enabled && stage.player.movement->movementEnabled;
}

void StageTest::waitForControl() {
    // A failed ASSERT leaves only this function, and the calling test runs on.
    ASSERT_TRUE(stepUntil([&] { return hasControl(); }));
}

float StageTest::overlay() const { return game().StartLive->canvasGroup->alpha; }

float StageTest::cinemaBackground() const { return game().cinemaBackground().canvasGroup->alpha; }

void StageTest::standAt(Vec3 onFloor) {
    // The player's position lies 0.92 m above the floor he stands on, so {4, 0, 4} puts him at {4,
    // 0.92, 4}.
    player().setPosition(onFloor + kUp * 0.92f);
    stepFrames(3);
}

void StageTest::click(std::string_view name) {
    // An object of that name must exist once these two frames have run.
    stepFrames(2);
    hands::click(*findObject(name));
}

void StageTest::die() {
    game().SecuenDead();
    stage.player.health->MuestraSangre();
    // Waits for `muriendo` to fall, so the death must have been started by the calls above.
    ASSERT_TRUE(stepUntil([&] { return !stage.player.health->muriendo; }));
}

}  // namespace vant
