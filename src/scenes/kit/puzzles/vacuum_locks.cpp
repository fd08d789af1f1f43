/*
 * Builds three floor locks for the robot vacuum, the keypad for their code and the memo that shows
 * it. Each lock is a trigger that calls PuzzRoomBa::UnlockCode once the vacuum has stopped on it,
 * and addLock returns the parts that the puzzle switches later. addVacuumLocks first links the
 * puzzle with the mini-game and makes the materials, then stores each lock's parts in the puzzle's
 * fields. When a ride ends, the count of opened locks decides whether the memo appears.
 */
#include "flow/game/GameGestor.h"
#include "platform/animation/animator.h"
#include "platform/materials.h"
#include "platform/navigation.h"
#include "platform/physics/character_controller.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/picture.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/puzzles/progress_ring.h"
#include "scenes/kit/puzzles/vacuum.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

// Measured along the lock's own forward axis, so it has to agree with the 0.9 m that LockBay
// promises behind the lock.
constexpr float kBackWall = -0.9f;

struct LockLook {
    const char* name;
    uint32_t color;
    std::vector<Vec2> outline;  ///< Empty for a circle.
};

// A lock's number is its index here and in the bays. The outlines reach about 1 from the centre,
// and symbolOf's placement scales them: by 0.13 on a readout, by 0.55 on the floor.
const std::array<LockLook, 3> kLooks{{
    {"Rhombus", 0xff9060, {{0, -1}, {0.7f, 0}, {0, 1}, {-0.7f, 0}}},
    {"Circle", 0x70e0ff, {}},
    {"Diamond", 0xd090ff, {{0, -0.9f}, {1, 0.3f}, {0.55f, 0.8f}, {-0.55f, 0.8f}, {-1, 0.3f}}},
}};

/// Starts a lock's bar whenever the vacuum comes to rest on it. It moves as it enters, which would cancel the bar.
class FloorLock : public Component {
public:
    FloorLock(PuzzRoomBa& puzzle, int number) : puzzle_(puzzle), number_(number) {}

private:
    void onTriggerStay(Collider& other) override {
        // Other colliders, such as the player on foot, must not touch wasParked_, or they would
        // set off or swallow a start.
        if (&other != puzzle_->mPlayer.get()) return;
        const bool isParked = length(puzzle_->mPlayer->velocity()) == 0;
        // The exchange stores the new state and gives back the old one, so only the change from
        // moving to parked gets through. Moving, parked, parked starts the bar once, at the second
        // step; driving on and stopping again starts it anew.
        if (std::exchange(wasParked_, isParked) || !isParked) return;
        // An unlocking that still runs is ended first, so that two of them do not run side by
        // side.
        puzzle_->stopRoutines("ActivaSlider");
        puzzle_->UnlockCode(number_);
    }

    Ref<PuzzRoomBa> puzzle_;
    int number_;
    // Nothing resets this when the vacuum leaves. Its next entry, in motion, sets it back to
    // false.
    bool wasParked_ = false;
};

/// The parts of one lock that the rules hold on to.
struct LockParts {
    // Handles to objects that the scene owns. addVacuumLocks copies them into the puzzle's fields,
    // after which this struct can go.
    Ref<MeshRenderer> screen;
    Ref<Animator> animator;
    Ref<Text3D> digits, digitsAgain;
    Ref<Object> barrier;
    Ref<BoxCollider> hintZone, buffer;
};

Shapes symbolOf(const LockLook& look, const Placement& at) {
    Shapes symbol;
    // The 20 sides serve the circle, which is a cylinder; the other two are extruded from their
    // corners. The finished symbol is then added to a new model, so that the placement turns and
    // scales it as a whole.
    symbol.glow(look.color).sides(20);
    if (look.outline.empty()) return Shapes().add(symbol.cylinder({{}, kAlongZ}, 0.85f, 0.04f), at);
    return Shapes().add(symbol.extrude({}, look.outline, 0.04f), at);
}

/// A screen with the lock's symbol, and room beside it for the digits.
Text3D& addReadout(Object& root, const LockLook& look) {
    showModel(root, Shapes().paint(paints::charcoal).box({0, 0, 0.02f}, {1, 0.4f, 0.04f}, 0.01f));
    addPart(root, "Symbol", symbolOf(look, {{}, {}, Vec3(0.13f)}), {0.3f, 0, 0.05f});
    return addLettering(root, "", {-0.17f, 0, 0.05f}, 0.28f, look.color);
}

Object& addBarrier(const LevelStage& stage, const LockBay& bay, uint32_t color) {
    Object& barrier = placeObject("LockBarrier", bay.entrance);
    Shapes beams;
    // Beams start at 0.15 m and repeat every 0.27 m below the top. An entrance 1 m high gets four,
    // at 0.15, 0.42, 0.69 and 0.96.
    for (float y = 0.15f; y < bay.entranceSize.y; y += 0.27f) {
        beams.glow(color).box({0, y, 0}, {bay.entranceSize.x, 0.02f, 0.02f});
    }
    showModel(barrier, beams);
    // One box fills the whole opening, as the gaps between the beams must not let anyone through.
    addBulk(barrier, Vec3(bay.entranceSize, 0.1f));
    makeUsable(barrier, {.prompt = "Locks/barrier", .sound = "MachineRefuse"})
        .ActivationEvent.add(stage.game, &GameGestor::SacaTexto, "Locks/vacuumsOnly");
    return barrier;
}

LockParts addLock(const LevelStage& stage, PuzzRoomBa& puzzle, int number, const LockBay& bay) {
    const LockLook& look = kLooks[number];
    Object& dock = placeObject(std::string(look.name) + "Dock", bay.lock);
    Shapes plate;
    plate.sides(6).paint(paints::black).cylinder({0, 0.006f, 0}, 0.8f, 0.012f);
    showModel(dock, plate.paint(paints::amber).box({0, 0.06f, kBackWall + 0.1f}, {1.4f, 0.12f, 0.2f}, 0.02f));

    Object& lock = addZone(bay.lock, {1.4f, 1.2f, 1.2f});
    lock.name = std::string(look.name) + "Lock";
    showModel(lock, symbolOf(look, {{0, 0.015f, 0}, {-90, 0, 0}, Vec3(0.55f)}));
    lock.add<FloorLock>(puzzle, number);
    // Locks land here in the order of the addLock calls, so these have to run as 0, 1, 2 for a
    // lock's index to equal its number.
    puzzle.llaveDoors.emplace_back(lock);

    LockParts parts;
    Object& monitor = dock.addChild("Monitor", {0, 0.95f, kBackWall});
    parts.digits = addReadout(monitor, look);
    // The pane sits 3 mm before the casing, whose face is at 0.04, and 7 mm behind the digits at
    // 0.05, so the digits stay in front of whatever material it shows.
    parts.screen = addPane(monitor, "Screen", {-0.17f, 0, 0.043f}, {0.56f, 0.32f}, puzzle.DefaultMat);
    parts.animator = monitor.add<Animator>();
    parts.animator->addState(
        Clip("Pulse", 1).looping().scale("Symbol", {{0, Vec3(1)}, {0.5f, {0.7f, 0.7f, 1}}, {1, Vec3(1)}}));
    parts.digitsAgain = addReadout(placeObject(std::string(look.name) + "Digits", bay.display), look);
    parts.barrier = addBarrier(stage, bay, look.color);

    TarnEventTrigger& arrival = addTrigger(bay.entrance, Vec3(bay.entranceSize, 0.2f));
    arrival.ActivationEvent.add(stage.game, &GameGestor::SacaTexto, "Locks/park");
    parts.hintZone = boxOf(arrival);
    // It stops a vacuum that comes in at full tilt while that is still on the lock.
    parts.buffer = dock.addChild("Buffer", {0, 0.5f, kBackWall + 0.2f}).add<BoxCollider>(Vec3(2.2f, 1, 0.4f));
    return parts;
}

void addKeypad(PuzzRoomBa& puzzle) {
    Shapes model;
    model.paint(paints::casing).box({0, 0, 0.025f}, {0.3f, 0.46f, 0.05f}, 0.012f);
    model.glow(0x1c0c06).box({0, 0.15f, 0.05f}, {0.24f, 0.08f, 0.006f});
    for (int key = 0; key < 12; ++key) {
        // Three columns and four rows, where key / 3 is a whole-number division. Key 9, the green
        // one, is in column 0 of row 3: x = -0.08, y = 0.055 - 0.225 = -0.17.
        const Vec3 place{0.08f * float(key % 3 - 1), 0.055f - 0.075f * float(key / 3), 0.055f};
        model.glow(key == 9 ? 0x38a060 : 0x9c9480).box(place, {0.06f, 0.055f, 0.016f}, 0.005f);
    }
    showModel(puzzle.object(), model);
    addLettering(puzzle.object(), "------", {0, 0.15f, 0.056f}, 0.07f, paints::amber);
    addHandle(puzzle.object(), "Keys", {0, 0, 0.04f}, {0.4f, 0.54f, 0.1f},
              {.prompt = "Locks/type", .sound = "KeyPress"})
        .ActivationEvent.add(puzzle, &PuzzRoomBa::SacaTeclado);
}

/// The whole code stays on the screen once it has been earned, so that nobody has to learn it by heart.
void addMemo(const LevelStage& stage, const CatchGame& arcade, PuzzRoomBa& puzzle) {
    Object& area = safeArea(screen("CodeMemo", screenOrder::Meters));
    Object& memo = at(card(area, "Memo"), anchor::topLeft, {24, -150}, {170, 76});
    at(caption(memo, "Locks/memo"), anchor::top, {0, -6}, {160, 24});
    puzzle.codeFinal = at(heading(memo, ""), anchor::bottom, {0, 6}, {160, 40});
    puzzle.codeFinal->color = kAccent;
    memo.setActive(false);

    arcade.game.rideEnded.add(puzzle, [&puzzle, &memo, &cabinet = arcade.cabinet, game = stage.game] {
        // With two of three locks open the memo stays hidden, the cabinet's demand for an item is
        // off and the text asks for another try. With three, all of that turns round.
        const bool isSolved = puzzle.numCodesUnlock == int(kLooks.size());
        memo.setActive(isSolved);
        cabinet.RequireInventoryItem(isSolved);
        game->SacaTexto(isSolved ? "Locks/allOpen" : "Locks/tryAgain");
    });
}

}  // namespace

PuzzRoomBa& addVacuumLocks(const LevelStage& stage, const CatchGame& arcade, const std::array<LockBay, 3>& bays,
                           const Placement& keypad) {
    const Wiring wiring;
    auto& puzzle = placeObject("CodeKeypad", keypad).add<PuzzRoomBa>();
    puzzle.gesLine = stage.cinema;
    puzzle.mGesMin = arcade.game;
    // The game and the puzzle hold on to each other, so both links are needed.
    arcade.game.mPuzzRom = puzzle;
    puzzle.BlackMat = makeUnlitMaterial(colors::black);
    // Has to exist before the first wire call, because addLock puts it on the lock's screen.
    puzzle.DefaultMat = makeUnlitMaterial(colors::white, namedMaterial("screen-static")->texture());
    puzzle.sliderImg = addProgressRing(*arcade.game.cnImgRobot);

    const auto wire = [&](int number, auto&... fields) {
        const LockParts lock = addLock(stage, puzzle, number, bays[number]);
        // Assigns by position: the fields in a wire call must be listed as screen, animator,
        // digits, digits again, barrier, hint zone, buffer. Swapping two of the same type would
        // still compile.
        std::tie(fields...) = std::tie(lock.screen, lock.animator, lock.digits, lock.digitsAgain, lock.barrier,
                                       lock.hintZone, lock.buffer);
    };
    // The barriers do not follow the locks' numbers: lock 0 has defensa3, lock 1 defensa1 and lock
    // 2 defensa2.
    wire(0, puzzle.pantRombo, puzzle.animRombo, puzzle.textRombo, puzzle.textRombo2, puzzle.defensa3, puzzle.mechanic1,
         puzzle.mechanic2);
    wire(1, puzzle.pantCircle, puzzle.animCircle, puzzle.textCircle, puzzle.textCircle2, puzzle.defensa1,
         puzzle.mechanic3, puzzle.mechanic4);
    wire(2, puzzle.pantDiaman, puzzle.animdiaman, puzzle.textDiaman, puzzle.textDiaman2, puzzle.defensa2,
         puzzle.mechanic5, puzzle.mechanic6);

    addKeypad(puzzle);
    addMemo(stage, arcade, puzzle);
    return puzzle;
}

}  // namespace vant
