/*
 * Builds the level that the player tests run in and the helpers they steer it with. A level is a
 * floor, the player's kit and the managers, made inside one wire call and then given a moment to
 * settle. The kit comes before the managers, because they are linked to its parts. Blocks are
 * recorded as they are added, and bakePaths later turns that record into walkable ground.
 */
#include "player_test.h"

#include "common/preference_keys.h"
#include "enemies/director/GestorIA.h"
#include "flow/sound/SoundManager.h"
#include "platform/navigation.h"
#include "platform/preferences.h"
#include "player/ui/UIEffects.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

constexpr float kFloorSide = 40;

}  // namespace

PlayerTest::PlayerTest(DeviceKind device) : WorldTest({.device = device}) {
    // Set before the first build and not on a restart, so a quality that a test has saved survives
    // restartLevel.
    prefs::setInt(prefKeys::Calidad, 1);
    buildLevel();
}

void PlayerTest::restartLevel() {
    restartWorld();
    buildLevel();
}

void PlayerTest::buildLevel() {
    // The record outlives the world, so old blocks would otherwise end up in the next baked paths.
    blocks_.clear();
    wire([&] {
        // One unit thick and centred at -0.5, so its top is at height 0.
        addBlock({0, -0.5f, 0}, {kFloorSide, 1, kFloorSide});
        kit = addPlayer();
        addManagers();
    });
    game->StartLive->canvasGroup->alpha = 0;
    stepSeconds(0.3f);
}

void PlayerTest::addManagers() {
    Object& screen = style::screen("Overlay", 10);
    Object& black = style::wash(screen, "Black", colors::black).object();
    // The wash covers the screen, and must not catch the clicks and taps meant for what lies
    // below.
    black.add<FadeGroup>().blocksPointer = false;
    auto& fader = black.add<UIEffects>();

    game = createObject("Game").add<GameGestor>();
    game->enabled = false;
    game->StartLive = fader;
    game->pistasFondo = style::wash(screen, "HintBackground", colors::clear);
    game->pistas = style::hudText(screen, "");
    game->diaEmpezado = style::hudText(screen, "");
    game->elPlayer = kit.player;
    game->miCamara = kit.camera;
    game->pickupCamera = kit.pickupCamera;
    game->ctrlDisparando = kit.gun;
    game->CanvasMenu = kit.menuCanvas;
    game->CVControles = kit.controlsCanvas;
    game->miJoysti = kit.joystick;

    createObject("Sound").add<SoundManager>().enabled = false;
    auto& director = createObject("Director").add<GestorIA>();
    director.enabled = false;
    director.mePuedoEsconde = true;
}

Object& PlayerTest::addBlock(Vec3 center, Vec3 size) {
    // Recorded as placed: moving or hiding the block later does not change what bakePaths uses.
    blocks_.push_back(Bounds::around(center, size));
    return createObject("Block", center).add<BoxCollider>(size).object();
}

void PlayerTest::bakePaths() {
    NavGeometry geometry;
    for (const Bounds& block : blocks_) geometry.addBox(block.center(), block.size());
    createObject("Paths").add<NavSurface>(bakeNavigation(geometry));
}

void PlayerTest::standAt(Vec3 onFloor) {
    // Moves him by the difference, so his feet land on the point whatever his height is at the
    // time.
    kit.player->translate(onFloor - feet());
    stepFrames(3);
}

Vec3 PlayerTest::feet() const {
    // His position is his middle. The height is read each time, as crouching may change it.
    return kit.player->position() - kUp * kit.movement->m_CharacterController->height() / 2.0f;
}

void PlayerTest::aimAt(Vec3 point) {
    // His eyes are behind his middle, so turning moves them.
    for (int pass = 0; pass < 3; ++pass) {
        kit.camera->LookAtPosition(point);
        kit.camera->UpdateCameraToCurrentRotation();
        stepFrames(2);
    }
}

void PlayerTest::aimAt(const Component& target) { aimAt(target.object().get<Collider>()->bounds().center()); }

void PlayerTest::use(const Component& target) {
    aimAt(target);
    hands::press(Key::E);
}

const int& PlayerTest::countOf(Event<>& event) {
    // A list keeps its elements in place when it grows, so the references held by the event and
    // the test stay valid.
    int& count = counters_.emplace_back();
    event.add([&count] { ++count; });
    return count;
}

bool PlayerTest::showsHint(std::string_view key) const {
    // A key without a translation fails, instead of matching whatever translate makes of it.
    return hasTranslation(key) && game->pistas->text == translate(key);
}

}  // namespace vant
