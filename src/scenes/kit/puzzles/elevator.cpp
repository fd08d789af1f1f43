/*
 * Builds an elevator for two floors and connects its doors, buttons and zones to one
 * ControlAscensor. The clips find the leaves by name, so addLeaves and doorClip must be given the
 * same prefix. Marks in the cabin's clips drive the ride: closing reports "leaving" and then
 * "shut", which sets the cabin moving, and opening reports "arrived" and "open". Leaves, button
 * and zones belong to the cabin and travel with it, while the landings are placed separately and
 * stay on their floors.
 */
#include "scenes/kit/puzzles/elevator.h"

#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "frontend/adverts/AdsGestion.h"
#include "platform/animation/clip.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/body.h"
#include "puzzles/machines/QuitaBoss.h"
#include "puzzles/shared/game_access.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

constexpr float kDoorSeconds = 1.4f;
constexpr float kLeafWidth = kElevatorDoorway.x / 2;
// Depths behind the doorway.
constexpr float kLandingDoorZ = -0.12f, kCabinDoorZ = -0.26f, kCabinMiddleZ = -1.3f, kCabinBackZ = -2.3f;
/// Short enough that whoever presses the button on the back wall stands clear of the doors.
constexpr float kRideButtonReach = 1.5f;

/// Clears the elevator's memory of the boss when he steps out, which its own zone does not.
class BossLeavesCabin : public Component {
public:
    void onTriggerExit(Collider& other) override {
        // QuitaBoss is looked up on this same object, so the component has to sit on the boss's
        // zone, not on the cabin.
        if (other.object().tag == tags::Boss) object().get<QuitaBoss>()->EstoyDentro(false);
    }
};

/// Lets go of a rider who has been caught at the door, or the cabin would drag him away from the start point.
class DropsCaughtRider : public Component {
    void onFrame() override {
        Object& rider = *gameManager().elPlayer;
        if (isPlayerCaught() && rider.isWithin(object())) rider.setParent(nullptr);
    }
};

/// Two leaves, built shut. They fold towards the jambs, because the level leaves no room for them to slide into.
void addLeaves(Object& frame, const std::string& name, float z, uint32_t color) {
    for (const float side : {1.0f, -1.0f}) {
        // The leaf's origin is on the jamb, at x = 0.7 or -0.7, and its panel reaches from there
        // to the middle of the doorway. Scaling x therefore folds it towards the jamb, not towards
        // its own middle.
        Object& leaf = frame.addChild(name + (side > 0 ? "Left" : "Right"), {side * kLeafWidth, 0, z});
        const Vec3 size{kLeafWidth - 0.004f, kElevatorDoorway.y, 0.05f}, center{-side * kLeafWidth / 2, size.y / 2, 0};
        Shapes model;
        model.paint(color).box(center, size, 0.006f);
        model.paint(paints::charcoal)
            .box({center.x, 1.05f, 0}, {size.x, 0.05f, 0.056f})
            .box({center.x, 0.06f, 0}, {size.x, 0.12f, 0.056f});
        showModel(leaf, model, "metal");
        leaf.add<BoxCollider>(size, center);
    }
}

// Opening and closing use the same two poses with the keys swapped. At 0.04 of its width, a leaf
// of 0.7 m is under 3 cm wide. The "slides" mark is what sets off the sound in addDoorPlayer.
Clip doorClip(std::string clipName, const std::string& leaves, bool opens) {
    const Vec3 shut(1), folded{0.04f, 1, 1};
    const Clip::Keys keys{{0, opens ? shut : folded}, {kDoorSeconds, opens ? folded : shut}};
    Clip clip(std::move(clipName), kDoorSeconds);
    return clip.scale(leaves + "Left", keys).scale(leaves + "Right", keys).at(0.02f, "slides");
}

ClipPlayer& addDoorPlayer(Object& object) {
    auto& player = object.add<ClipPlayer>();
    player.event("slides").add([place = Ref(object)] { audio::playAt("DoorSlide", place); });
    return player;
}

void buildCabin(Object& cabin) {
    // Centre and size of each slab, for both model and collider. The front pieces frame the
    // doorway: the posts begin at x = 0.7 on either side, and the lintel at y = 2.2.
    const std::pair<Vec3, Vec3> walls[]{
        {{1.05f, 1.25f, kCabinMiddleZ}, {0.1f, 2.5f, 2.2f}}, {{-1.05f, 1.25f, kCabinMiddleZ}, {0.1f, 2.5f, 2.2f}},
        {{0, 1.25f, kCabinBackZ - 0.05f}, {2, 2.5f, 0.1f}},  {{0, 2.5f, kCabinMiddleZ}, {2.2f, 0.1f, 2.2f}},
        {{0.86f, 1.25f, kCabinDoorZ}, {0.32f, 2.5f, 0.12f}}, {{-0.86f, 1.25f, kCabinDoorZ}, {0.32f, 2.5f, 0.12f}},
        {{0, 2.35f, kCabinDoorZ}, {1.4f, 0.3f, 0.12f}}};
    Shapes model;
    model.paint(0xa9b0b8);
    for (const auto& [center, size] : walls) {
        model.box(center, size);
        cabin.add<BoxCollider>(size, center);
    }
    model.paint(0x3a2f2a).box({0, -0.1f, kCabinMiddleZ}, {2.2f, 0.2f, 2.2f});
    cabin.add<BoxCollider>(Vec3(2.2f, 0.2f, 2.2f), Vec3(0, -0.1f, kCabinMiddleZ));
    model.mirrored([&] {
        model.paint(0x6b4a2e).box({0.99f, 0.48f, kCabinMiddleZ}, {0.03f, 0.9f, 1.9f}, 0.006f);
        model.paint(0xd8b860).cylinder({{0.93f, 1, kCabinMiddleZ}, kAlongZ}, 0.02f, 1.8f);
    });
    model.paint(0x6b4a2e).box({0, 0.48f, kCabinBackZ + 0.01f}, {1.94f, 0.9f, 0.03f}, 0.006f);
    model.paint(paints::charcoal).box({0, 1.48f, kCabinBackZ + 0.01f}, {0.5f, 0.62f, 0.02f}, 0.006f);
    model.glow(0xfff1d0).box({0, 2.44f, kCabinMiddleZ}, {1.1f, 0.03f, 1.1f}, 0.01f);
    showModel(cabin, model, "metal");
    addLeaves(cabin, "Cabin", kCabinDoorZ, 0xc2c8cf);
    addLettering(cabin, "Elevator/floors", {0, 1.66f, kCabinBackZ + 0.024f}, 0.055f, paints::amber, {0.46f, 0.2f});
    addShine(cabin, {0, 1.9f, kCabinMiddleZ}, 0xfff1d0, 2.8f, 0.9f);
}

void addCabinControls(ControlAscensor& elevator) {
    Object& cabin = elevator.object();
    ClipPlayer& door = addDoorPlayer(cabin);
    door.add(doorClip("OpenEleva", "Cabin", true).at(0.05f, "arrived").atEnd("open"));
    door.add(doorClip("ClosEleva", "Cabin", false).at(0.01f, "leaving").atEnd("shut"));
    // This one has no "leaving" or "shut" mark, so it closes the doors without starting a ride.
    door.add(doorClip("ClosSolo", "Cabin", false));
    door.playOnEnable = true;
    door.event("leaving").add(elevator, &ControlAscensor::SoloClose);
    door.event("shut").add(elevator, &ControlAscensor::MoverAscensor);
    door.event("shut").add([place = Ref(cabin)] { audio::playAt("ElevatorRide", place); });
    // The ride's sound stops whenever the doors open, but the bell rings only if `activa` is set.
    door.event("arrived").add(elevator, [&elevator] {
        audio::stop("ElevatorRide");
        if (elevator.activa) audio::playAt("ElevatorDing", elevator.object());
    });
    door.event("open").add(elevator, &ControlAscensor::OpenDoors, false);

    // The button is at z = -2.28, so a reach of 1.5 m ends near z = -0.78, half a metre behind the
    // leaves at -0.26.
    addPushButton(cabin, "ElevatorButton", {0, 1.4f, kCabinBackZ + 0.02f}, paints::amber,
                  {.prompt = "Elevator/ride", .reach = kRideButtonReach})
        .ActivationEvent.add(elevator, &ControlAscensor::CambiaPlanta);

    // The zones are placed in world space and then parented, so that they ride along. They are 1.9
    // m deep about z = -1.3 and end at -0.35, behind the leaves, which keeps the doorway out of
    // them.
    const Pose middle{cabin.pointToWorld({0, 1.2f, kCabinMiddleZ}), cabin.rotation()};
    addZone(middle, {1.9f, 2.3f, 1.9f}, tags::Ascensor).setParent(cabin);
    Object& bossZone = addZone(middle, {1.9f, 2.3f, 1.9f}, tags::Respawn);
    bossZone.setParent(cabin);
    bossZone.add<QuitaBoss>().ctrlAsecensor = elevator;
    bossZone.add<BossLeavesCabin>();
}

/// The frame, the safety door and the call button of one floor.
ClipPlayer& addLanding(ControlAscensor& elevator, const Placement& at, bool isUpper) {
    Object& landing = placeObject(isUpper ? "UpperLanding" : "LowerLanding", at);
    Shapes model;
    model.paint(paints::casing).mirrored([&] {
        model.box({kLeafWidth + 0.06f, 1.1f, 0}, {0.16f, 2.2f, 0.36f}, 0.01f);
    });
    model.box({0, 2.32f, 0}, {1.68f, 0.28f, 0.36f}, 0.01f).box({-1.02f, 1.3f, 0.06f}, {0.2f, 0.3f, 0.2f}, 0.01f);
    // The sill bridges the gap to the cabin: it runs from z = 0.12 to -0.22, and the cabin's floor
    // begins at -0.2. Its collider's top is at y = 0, level with that floor.
    model.paint(paints::steel).box({0, -0.045f, -0.05f}, {1.4f, 0.1f, 0.34f});
    showModel(landing, model, "metal");
    landing.add<BoxCollider>(Vec3(1.4f, 0.1f, 0.34f), Vec3(0, -0.05f, -0.05f));
    addLeaves(landing, "Landing", kLandingDoorZ, paints::steel);
    addLettering(landing, "Elevator/sign", {0, 2.32f, 0.184f}, 0.12f, paints::amber, {1.5f, 0.2f});
    addPushButton(landing, isUpper ? "CallUpper" : "CallLower", {-1.02f, 1.3f, 0.16f}, paints::amber,
                  {.prompt = "Elevator/call"})
        .ActivationEvent.add(elevator, isUpper ? &ControlAscensor::VenPrimero : &ControlAscensor::VenPlantaB);

    ClipPlayer& door = addDoorPlayer(landing);
    door.add(doorClip(isUpper ? "Abre1" : "Abre0", "Landing", true));
    door.add(doorClip(isUpper ? "CierraSeguridad" : "Cierra0", "Landing", false));
    // The cabin is built at the upper doorway, so only that landing plays a clip when enabled. The
    // lower leaves stay shut, as built.
    door.playOnEnable = isUpper;
    return door;
}

}  // namespace

ControlAscensor& addElevator(GameGestor& game, const Placement& upper, Vec3 lowerDoorway) {
    const Wiring wiring;
    Object& cabin = placeObject("Elevator", upper);
    cabin.add<Body>(true);
    auto& elevator = cabin.add<ControlAscensor>();
    elevator.ascensor = cabin;
    elevator.posBajo = lowerDoorway;
    cabin.add<DropsCaughtRider>();
    buildCabin(cabin);
    addCabinControls(elevator);
    elevator.SeguroFirst = addLanding(elevator, upper, true);
    // The elevator gets a position for the lower floor but no rotation, so this landing takes the
    // upper one's to line up with the cabin's doorway.
    elevator.SeguroBajo = addLanding(elevator, Pose{lowerDoorway, upper.rotation}, false);
    game.misAds->ctrlElevator = elevator;
    return elevator;
}

}  // namespace vant
