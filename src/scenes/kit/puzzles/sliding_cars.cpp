/*
 * Builds a sliding-block puzzle from one table of cars. Each entry gives a car two resting places,
 * and from these come its model, its painted track, its mark on the console's board and the rules
 * for which other cars must stand where before it can move. addSlidingCars creates the CubeManager
 * and hands it from step to step, each of which fills in more of its fields. The cars have to be
 * built before the console, because the board pairs the table with manager.puzzleCubes by index.
 */
#include "scenes/kit/puzzles/sliding_cars.h"

#include "common/layers.h"
#include "platform/input.h"
#include "platform/physics/body.h"
#include "platform/renderer/camera.h"
#include "puzzles/christmas/MovingCube.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/items/item_models.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/puzzles/vehicle_models.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using Cell = glm::ivec2;

constexpr int kCells = 6;
constexpr float kCellSide = 2.1f;
/// Far enough out that the van, at the end of its way, stops short of the counter's top and the roof's eaves.
constexpr Vec3 kKioskPlace{7.4f, 0, kCellSide / 2};
constexpr Vec3 kKioskSize{1.8f, 2.3f, 1.9f};
constexpr float kCounterHeight = 1;
constexpr Vec3 kKeyPlace{0.55f, kCounterHeight, 0};
/// Of the console's board: the lot shrunk onto its screen.
constexpr float kBoardScale = 0.043f;
// A mark is 0.004 thick, so at this depth its back lies at 0.076, just in front of the screen's
// face at 0.075.
constexpr float kBoardMarkDepth = 0.078f;

/// A car covers two cells: the one that is given, and the next to the right or the next ahead.
struct CarPlan {
    const char* name;
    uint32_t color;
    // The car starts at `a`, and `b` is the other end of its way. The two have to differ and share
    // a row or a column, since the car's direction is derived from them.
    Cell a, b;

    Cell along() const { return a.y == b.y ? Cell(1, 0) : Cell(0, 1); }
    // Gives the ground point midway between the car's two cells, measured from the lot's centre.
    // For the van at {0, 3} that is (0.5 - 2.5, 3 - 2.5) * 2.1, so x is -4.2 and z is 1.05, the
    // same z as the kiosk's.
    Vec3 middleAt(Cell first) const {
        const Vec2 middle = (Vec2(first) + Vec2(along()) / 2.0f - float(kCells - 1) / 2) * kCellSide;
        return {middle.x, 0, middle.y};
    }
    /// Whether the other car, standing on that cell, is anywhere on this one's way.
    bool isBlockedBy(const CarPlan& other, Cell otherAt) const {
        // The way reaches from the lowest cell to the car's second cell at the far end, so the
        // van's takes in x 0 to 5 of row 3. Both ends are cells that are filled, hence the
        // inclusive comparisons. The blue car at {2, 3} also fills {2, 4} and blocks the van; at
        // {2, 0} it ends at {2, 1} and leaves the way free.
        const Cell low = glm::min(a, b), high = glm::max(a, b) + along(), otherEnd = otherAt + other.along();
        return otherAt.x <= high.x && otherEnd.x >= low.x && otherAt.y <= high.y && otherEnd.y >= low.y;
    }
};

/// The first has to get through. That takes eight moves, two of them with the yellow car; the last two are decoys.
const CarPlan kCars[] = {
    {"RedVan", 0xe03428, {0, 3}, {4, 3}},    {"YellowCar", 0xf0c830, {2, 2}, {4, 2}},
    {"BlueCar", 0x3478e8, {2, 3}, {2, 0}},   {"GreenCar", 0x38b858, {3, 4}, {0, 4}},
    {"PurpleCar", 0xa058d8, {3, 0}, {3, 4}}, {"WhiteCar", 0xe8e8e8, {4, 0}, {3, 0}},
    {"OrangeCar", 0xf08028, {5, 3}, {5, 0}}, {"PinkCar", 0xf088b8, {4, 5}, {2, 5}},
    {"TealCar", 0x30c0c0, {0, 0}, {0, 1}},
};

/// Keeps each car's mark on the console's board where the car stands, so that the board shows the lot as it is.
class ParkingBoard : public Component {
public:
    /// Each mark with its car.
    std::vector<std::pair<Ref<Object>, Ref<Object>>> marks;

private:
    // Copies the positions anew each time, so a mark also follows its car through a move and
    // nothing has to tell the board about it.
    void onLateFrame() override {
        for (const auto& [mark, car] : marks) mark->setLocalPosition(boardPlaceOf(car->localPosition()));
    }

    // The lot's z becomes height on the board. The sign of x changes because whoever faces the
    // board's front has its +x on their left. The van's start at x -4.2, z 1.05 comes out at x
    // 0.18, y 0.045.
    static Vec3 boardPlaceOf(Vec3 inLot) { return {-inLot.x * kBoardScale, inLot.z * kBoardScale, kBoardMarkDepth}; }
};

/// A line on the ground from one end of its way to the other.
void paintTrack(Shapes& tracks, const CarPlan& plan) {
    const Vec3 a = plan.middleAt(plan.a), b = plan.middleAt(plan.b);
    // Tracks along x lie a centimetre lower than those along z, so that two that cross don't have
    // their tops at one height.
    const float height = plan.along().x ? 0.02f : 0.03f;
    const Pose middle{(a + b) / 2.0f + kUp * height, lookRotation(b - a)};
    tracks.glow(lerp(Color::hex(plan.color), colors::black, 0.25f)).box(middle, {0.14f, 0.01f, distance(a, b)});
    for (const Vec3& end : {a, b}) tracks.sides(12).cylinder(end + kUp * height, 0.3f, 0.012f);
}

// The car faces from A to B, whichever way along its row or column that is. PlaceA and PlaceB are
// children of the lot and not of the car, or they would travel with it.
MovingCube& addSlidingCar(Object& lot, const CarPlan& plan, bool isVan) {
    const Quat heading = lookRotation(plan.middleAt(plan.b) - plan.middleAt(plan.a));
    const Vec3 size = isVan ? kVanSize : kHatchbackSize;
    Object& object = lot.addChild(plan.name, plan.middleAt(plan.a), heading);
    showModel(object, isVan ? vanModel(plan.color) : hatchbackModel(plan.color));
    object.add<Body>(true);
    // The car's origin is at ground level, so the box is raised by half its height to stand on the
    // ground.
    object.add<BoxCollider>(size, kUp * (size.y / 2));
    auto& car = object.add<MovingCube>();
    car.positionA = lot.addChild("PlaceA", plan.middleAt(plan.a), heading);
    car.positionB = lot.addChild("PlaceB", plan.middleAt(plan.b), heading);
    car.moveSpeed = 1.5f;
    return car;
}

void addCars(CubeManager& manager) {
    using enum MovingCube::RequiredPosition;
    Shapes tracks;
    for (const CarPlan& plan : kCars) {
        // The address matches the array's start for the first entry alone, which makes that one
        // the van. This works only while the loop takes its entries by reference.
        manager.puzzleCubes.emplace_back(addSlidingCar(manager.object(), plan, &plan == kCars));
        paintTrack(tracks, plan);
    }
    addPart(manager.object(), "Tracks", tracks);
    manager.winningCube = manager.puzzleCubes.front();

    // Needs a loop of its own, since a car can depend on one that comes later in the table. The
    // rules follow from the cells alone, so a change to kCars changes them too.
    for (size_t mover = 0; mover < std::size(kCars); ++mover) {
        for (size_t other = 0; other < std::size(kCars); ++other) {
            if (other == mover) continue;
            auto& needs = manager.puzzleCubes[mover]->movementDependencies;
            const CarPlan& inTheWay = kCars[other];
            // The yellow car stands in the blue one's way at A and in the orange one's way at B,
            // so blue needs it at B and orange needs it at A. A car that blocked another from both
            // ends would add two requirements that can't hold together, so check each pair after
            // editing the table.
            if (kCars[mover].isBlockedBy(inTheWay, inTheWay.a))
                needs.push_back({manager.puzzleCubes[other], MustBeAtB, "in the way"});
            if (kCars[mover].isBlockedBy(inTheWay, inTheWay.b))
                needs.push_back({manager.puzzleCubes[other], MustBeAtA, "moved into the way"});
        }
    }
}

// Strews 28 three-sided splinters in a spiral, each turned 137.5 degrees on from the one before,
// so that they spread evenly without random numbers and lie the same way each time.
Shapes shards() {
    Shapes glass;
    glass.glow(0x8fb4cc).sides(3);
    for (int i = 0; i < 28; ++i) {
        const float turn = 137.5f * float(i);
        const Vec3 place = euler(0, turn, 0) * kForward * (0.45f + 0.05f * float(i));
        // Splinters over the counter rest on it, the others on the ground. The first nine, up to
        // 0.85 from the middle, are all on the counter; from the nineteenth on, at 1.35, they are
        // past its corners.
        const bool isOnCounter = std::abs(place.x) < kKioskSize.x / 2 && std::abs(place.z) < kKioskSize.z / 2;
        glass.cylinder({place + kUp * (isOnCounter ? kCounterHeight : 0.01f), {0, turn * 3, 0}, {0.5f, 1, 1}},
                       0.05f + 0.02f * float(i % 4), 0.008f);
    }
    return glass;
}

// Builds the kiosk in two states at once: the intact windows with the key on show, and the shards,
// which start switched off. The manager gets a reference to each, and the caller uses the returned
// object to place the real key.
Object& addKiosk(CubeManager& manager) {
    Object& kiosk = manager.object().addChild("KeyKiosk", kKioskPlace);
    Shapes booth;
    // The body stops under the counter's top, for two tops at one height flicker through each other.
    constexpr float kBodyHeight = kCounterHeight - 0.06f;
    booth.paint(0x1f6048).box(kUp * (kBodyHeight / 2), {kKioskSize.x, kBodyHeight, kKioskSize.z}, 0.03f);
    booth.paint(0xb89868).box(kUp * (kCounterHeight - 0.03f), {kKioskSize.x + 0.12f, 0.06f, kKioskSize.z + 0.12f},
                              0.015f);
    booth.paint(0x164834);
    for (const float along : {-0.45f, 0.45f}) {
        booth.box({0, 0.5f, along}, {kKioskSize.x + 0.02f, 0.6f, 0.66f})
            .box({along, 0.5f, 0}, {0.62f, 0.6f, kKioskSize.z + 0.02f});
    }
    booth.paint(paints::paper).mirrored([&] {
        for (const float z : {-0.9f, 0.9f}) booth.box({0.85f, 1.65f, z}, {0.08f, 1.3f, 0.08f});
    });
    booth.paint(0xa82820).box(kUp * (kKioskSize.y + 0.15f), {2.1f, 0.3f, 2.2f}, 0.03f);
    booth.paint(0xe6edf8).taperedBox(kUp * (kKioskSize.y + 0.38f), {2.1f, 0.16f, 2.2f}, {1.7f, 1.8f});
    booth.glow(0xffe0a0).box(kUp * (kKioskSize.y - 0.02f), {0.5f, 0.04f, 0.2f});
    // A key on the roof, which says from above where the van has to go.
    booth.glow(paints::amber).group({0, kKioskSize.y + 0.5f, 0}, [&] {
        booth.torus({0, 0, 0.42f}, 0.24f, 0.07f).box({0, 0, -0.28f}, {0.14f, 0.1f, 0.95f});
        booth.box({0.17f, 0, -0.68f}, {0.24f, 0.1f, 0.13f}).box({0.15f, 0, -0.44f}, {0.2f, 0.1f, 0.13f});
    });
    showModel(kiosk, booth);
    addBulk(kiosk, {kKioskSize.x, kCounterHeight, kKioskSize.z});
    addLettering(kiosk.addChild("Fascia", {1.06f, kKioskSize.y + 0.15f, 0}, euler(0, 90, 0)), "Cars/kiosk", {}, 0.2f,
                 0xf0dca0, {2, 0.26f});

    const Vec3 paneSize{kKioskSize.x - 0.1f, kKioskSize.y - kCounterHeight, kKioskSize.z - 0.1f};
    const Vec3 paneMiddle = kUp * (kCounterHeight + paneSize.y / 2);
    // KeyOnShow hangs under this object, so switching the windows off takes the displayed key away
    // with the glass.
    Object& windows = kiosk.addChild("Windows");
    Shapes glass;
    glass.box(paneMiddle, paneSize);
    // The slanted streaks are 0.01 wider than the pane, so they stand out 5 mm on either side
    // instead of ending level with the glass.
    for (const float z : {-0.35f, -0.15f, 0.4f})
        glass.glow(colors::white).box({paneMiddle + kForward * z, {30, 0, 0}}, {paneSize.x + 0.01f, 1, 0.08f});
    showModel(windows, glass, "glass");
    addPart(windows, "KeyOnShow", itemModel(eInventoryItems::KEY1), kKeyPlace);
    manager.ventanasActivas = windows;
    // The caption's pose is given in the world, so the pane's middle is converted from the kiosk's
    // space first. Its box has the size of the whole block of glass.
    manager.cajaLlaves =
        addCaption(Pose{kiosk.pointToWorld(paneMiddle), kiosk.rotation()}, paneSize, "Cars/behindGlass")
            .object()
            .get<BoxCollider>();

    manager.restoCristales = addPart(kiosk, "Shards", shards());
    addEffect(*manager.restoCristales, Effect::IceShatter, kUp * 0.6f, 1.4f);
    // The effect belongs to the shards' object, so it is switched off and on along with them.
    manager.restoCristales->setActive(false);
    return kiosk;
}

void addBoard(Object& desk, const CubeManager& manager) {
    Object& board = desk.addChild("Board", {0, 1.25f, 0.05f}, euler(-25, 0, 0));
    Shapes screen;
    screen.paint(paints::amber).box({}, {0.8f, 0.7f, 0.14f}, 0.02f);
    showModel(board, screen.glow(0x0c1c2c).box({0, 0, 0.07f}, {0.7f, 0.6f, 0.01f}));
    auto& shown = board.add<ParkingBoard>();
    for (size_t car = 0; car < std::size(kCars); ++car) {
        const CarPlan& plan = kCars[car];
        // A mark is 0.16 long and 0.07 wide, a little under the 0.18 by 0.09 that two cells take
        // up at the board's scale, which leaves a gap between neighbouring cars. The long side is
        // x or y, as the car lies along the lot's x or z.
        const Vec3 mark = Vec3(Vec2(plan.along()) * 0.09f + 0.07f, 0.004f);
        shown.marks.emplace_back(
            addPart(board, std::string(plan.name) + "Mark", Shapes().glow(plan.color).box({}, mark)),
            manager.puzzleCubes[car]->object());
    }
}

Object& addConsole(CubeManager& manager) {
    Object& desk = manager.object().addChild("Console", {7.4f, 0, -2.2f}, euler(0, 90, 0));
    showModel(desk, Shapes().paint(paints::casing).box({0, 0.5f, 0}, {0.3f, 1, 0.25f}, 0.02f));
    addBoard(desk, manager);
    addBulk(desk, {0.5f, 1, 0.3f});
    auto& handle =
        addHandle(desk, "CarConsole", {0, 1.25f, 0.05f}, {0.9f, 0.8f, 0.5f}, {.prompt = "Cars/use", .sound = "Switch"});
    // A frame later, or the press that opens the view would also be its first tap.
    handle.ActivationEvent.add(
        manager, [&manager] { manager.callLater("StartCameraParking", 0.05f, &CubeManager::StartCameraParking); });
    manager.pistasusadas.emplace_back(handle.object());
    return handle.object();
}

// The camera hangs 16.8 m up, a little right of the lot's centre because the kiosk and the console
// stand on that side. Its mast starts inactive, so this second main camera doesn't compete with
// the player's.
void addOverheadView(CubeManager& manager, const PlayerKit& player) {
    Object& mast = manager.object().addChild("CarCamera", {0.9f, 16.8f, -1.7f}, euler(81, 0, 0));
    auto& camera = mast.add<Camera>();
    camera.isMain = true;
    camera.fieldOfView = 52;
    camera.nearClip = 1;
    camera.layers = player.view->layers;
    mast.setActive(false);
    manager.gameCamera = manager.puzzleCamera = camera;
    // Starts from the layers that the player sees and leaves out the two that hold hidden things
    // and item hints.
    manager.cubeLayerMask = player.view->layers & ~LayerMask::of({layers::Hidden, layers::ItemHint});

    // Only the cameras go off: the listener and the cutscene manager are on the same object.
    const auto showOwnView = [player](bool shown) { player.view->enabled = player.pickupCamera->enabled = shown; };
    // Entering switches the player's two cameras off and leaving switches them on again, so both
    // events have to fire in pairs. The lambda keeps its own copy of the PlayerKit, as it is
    // called long after this function has returned.
    manager.entered.add(std::bind_front(showOwnView, false));
    manager.exited.add(std::bind_front(showOwnView, true));
}

// Adds the darkened frame and the button for leaving. Both start inactive and are handed to the
// manager as goEffectCam and goExitBtn; Escape or the pad's East button does the same as a click.
void addScreen(CubeManager& manager) {
    using namespace style;
    Object& root = screen("CarScreen", PuzzleScreen::kOrder);
    Picture& shade = wash(root, "Monitor", Color::hex(0x02060c).withAlpha(0.6f));
    shade.sprite = vignetteSprite();
    shade.keepsAspect = false;
    shade.object().add<FreePointer>();
    shade.object().setActive(false);
    manager.goEffectCam = shade.object();

    Button& leave = at(button(safeArea(root), "Cars/leave", Icon::Door), anchor::bottomRight, {-24, 24}, {220, 64});
    leave.object().name = "LeaveCars";
    leave.takesFocus = false;
    shortcut(leave.object(), Key::Escape, PadButton::East);
    leave.clicked.add(manager, &CubeManager::ExitCameraParking);
    leave.object().setActive(false);
    manager.goExitBtn = leave.object();
    manager.pistasusadas.emplace_back(leave.object());
}

}  // namespace

SlidingCars addSlidingCars(const PlayerKit& player, const Placement& at, const std::string& keyName) {
    const Wiring wiring;
    auto& manager = placeObject("SlidingCars", at).add<CubeManager>();
    addCars(manager);
    const Object& kiosk = addKiosk(manager);
    Object& console = addConsole(manager);
    addOverheadView(manager, player);
    addScreen(manager);

    auto& key = addItem(eInventoryItems::KEY1, Pose{kiosk.pointToWorld(kKeyPlace), kiosk.rotation()},
                        {.name = keyName, .storedAtOnce = true});
    // The real key lies exactly where KeyOnShow is seen, so exchanging one for the other doesn't
    // make it jump. It stays inactive until then, or it could be had without solving the puzzle.
    key.object().setActive(false);
    manager.llaveDesp12 = key.object();
    return {manager, console, key};
}

}  // namespace vant
