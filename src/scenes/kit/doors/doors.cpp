/*
 * Builds the hinged door, the sliding door and the gate, and joins their parts through events. The
 * first two take their uses from a handle: its first listener clears a required item, and the next
 * ones reach the mechanism. A DoorLock on the root asks a predicate whether the way is locked and
 * reports changes, on which tag, prompt and lamps depend. The gate has no handle and gets a
 * sensor, with a lock that looks at the pass cards instead.
 */
#include "scenes/kit/doors/doors.h"

#include "common/layers.h"
#include "common/tags.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/localization.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "puzzles/hive/GestorCables.h"
#include "scenes/kit/doors/DoorLock.h"
#include "scenes/kit/doors/door_models.h"

namespace vant {
namespace {

constexpr float kDoorReach = 2.2f;
constexpr float kSecondsLeftOpenByEnemies = 5;
constexpr uint32_t kLockedLamp = 0xff3b2e;
constexpr uint32_t kFreeLamp = 0x46e878;

// Wood is the only look with a brown frame; all others share the grey one.
Object& placeDoorway(std::string name, const Placement& at, const DoorOptions& options) {
    Object& root = placeObject(std::move(name), at);
    if (options.framed) showModel(root, doorFrame(options.size, options.look == DoorLook::Wood ? 0x4a2c19 : 0x4b5058));
    return root;
}

/// Solid and opaque from its origin along +X.
void makeSolid(Object& leaf, Vec2 size) {
    // Centred at half the size, so that the box starts at the hinge: a leaf of 1.2 by 2.2 gets its
    // centre at (0.6, 1.1, 0).
    leaf.add<BoxCollider>(Vec3(size, 2 * kLeafThickness), Vec3(size / 2.0f, 0));
    // The corners go round the rectangle in order, from the origin along the bottom, up, and back
    // along the top.
    leaf.add<Occluder>().panels = {{Vec3(0), Vec3(size.x, 0, 0), Vec3(size, 0), Vec3(0, size.y, 0)}};
}

// A custom handleKind has to put its activatable on the object it is given, because the tag is set
// on that object.
TarnInteraccionActivar& addHandle(Object& object, const DoorOptions& options) {
    auto& handle = setUpUsable(options.handleKind ? options.handleKind(object) : object.add<TarnInteraccionActivar>(),
                               {.prompt = "DOOROPEN",
                                .needs = options.key,
                                .usesUp = options.usesUpKey,
                                .refusal = options.refusal,
                                .reach = kDoorReach});
    object.tag = options.turnsEnemiesBack ? tags::PuertaSeguridad : tags::Puerta;
    // Added before any listener of the callers. A handle that requires nothing returns at once, so
    // the unlocking sound belongs only to the use that clears the requirement.
    handle.ActivationEvent.add(handle, [&handle] {
        if (!handle.requiereObjetoInventario) return;
        audio::playAt("DoorUnlock", handle.object());
        handle.ChangeRequired();
    });
    return handle;
}

// Locked means that the item is still required and the door is shut. A locked door that an enemy
// has opened therefore counts as unlocked until it shuts again.
DoorLock& lockWhileRequired(Object& root, TarnInteraccionActivar& handle, const DoorOptions& options,
                            std::function<bool()> isShut) {
    const auto isLocked = [handle = Ref(handle), isShut] { return handle->requiereObjetoInventario && isShut(); };
    DoorLock& lock = addDoorLock(root, options.size, isLocked);
    // With bossHasKey the lock still holds for the player, but paths go on leading through the
    // door.
    lock.blocksPaths = !options.bossHasKey;
    // A report of "unlocked" also comes when a locked door is opened, so isShut is asked again: in
    // that case both tag and prompt stay as they are. If the item is cleared while the door is
    // shut, an ordinary door gets its tag back and the prompt returns to "DOOROPEN". Doors that
    // turn enemies back keep their own tag throughout.
    lock.changed.add(handle, [&handle, isShut, options](bool locked) {
        // Enemies open whatever carries the tag.
        if (!options.bossHasKey && !options.turnsEnemiesBack && isShut())
            handle.object().tag = locked ? tags::Untagged : tags::Puerta;
        if (!locked && isShut()) handle.setInteractionString("DOOROPEN");
    });
    return lock;
}

// The lamps start in the free color and turn to the locked one only through a report from the
// lock.
void showStatus(Object& root, DoorLock& lock, Vec2 size) {
    MeshRenderer& lamps = showModel(root.addChild("Lamps"), statusLamps(size, kFreeLamp));
    lock.changed.add(lamps, [&lamps, size](bool locked) {
        lamps.mesh = statusLamps(size, locked ? kLockedLamp : kFreeLamp).mesh();
    });
}

/// Two panels and their animator, with the states "Open" and "Close". They have no body, or a gate would open for them.
Animator& addSlidingPanels(Object& root, Vec2 size, uint32_t stripe, float seconds) {
    // Both panels are the same shape. Half a turn makes the left one run from the middle to the
    // other side. The clips find the panels by these names.
    for (const auto& [name, yaw] : {std::pair("Right", 0.0f), std::pair("Left", 180.0f)}) {
        Object& panel = root.addChild(name, {}, euler(0, yaw, 0));
        showModel(panel, slidingPanel(size, stripe), "metal");
        makeSolid(panel, {size.x / 2, size.y});
    }
    // Two centimetres short of a panel's width, so that an edge stays in view: 0.88 m for a gate
    // 1.8 m wide.
    const Vec3 travel = kRight * (size.x / 2 - 0.02f);
    auto& animator = root.add<Animator>();
    animator.addState("Shut");
    // The end events matter to addSlidingDoor, which takes its state from them; addGate leaves
    // them without listeners.
    animator.addState(Clip("Open", seconds).moveTo("Right", travel).moveTo("Left", -travel).atEnd("opened"))
        .onTrigger("OpenDoor");
    animator.addState(Clip("Close", seconds).moveFrom("Right", travel).moveFrom("Left", -travel).atEnd("closed"))
        .onTrigger("CloseDoor");
    return animator;
}

}  // namespace

Doorway<Puerta> addDoor(const Placement& at, const DoorOptions& options) {
    const Wiring wiring;
    const bool isMetal = options.look == DoorLook::Metal || options.look == DoorLook::Security;
    const Vec2 size = options.size;
    Object& root = placeDoorway("Doorway", at, options);
    const float side = options.hingeOnRight ? 1 : -1;
    // The leaf extends along its own +X. For a width of 1.2 a left hinge is at -0.6 with no turn;
    // a right hinge is at 0.6 and turned by 180 degrees, so that the leaf runs back to -0.6.
    Object& leaf = root.addChild("Door", {side * size.x / 2, 0, 0}, euler(0, options.hingeOnRight ? 180 : 0, 0));
    showLeaf(leaf, options.look, size);
    makeSolid(leaf, size);
    leaf.add<Body>(true);
    // Only the part that stands out from the wall, so that the hole leaves the doorway its width.
    leaf.add<NavObstacle>(Vec3(size.x * 0.5f, size.y, 0.02f), Vec3(size.x * 0.7f, size.y / 2, 0)).enabled = false;

    TarnInteraccionActivar& handle = addHandle(leaf, options);
    auto& door = leaf.add<Puerta>();
    door.waitInterval = kSecondsLeftOpenByEnemies;
    door.abreSound = "DoorOpen";
    door.cierraSound = isMetal ? "DoorMetal" : "DoorClose";
    handle.ActivationEvent.add(door, &Puerta::DoorPlayer);
    handle.ActivationFailureEvent.add([leaf = Ref(leaf)] { audio::playAt("DoorLocked", leaf); });

    DoorLock& lock = lockWhileRequired(root, handle, options, [door = Ref(door)] { return door->isClosed; });
    if (options.look == DoorLook::Security) showStatus(root, lock, size);
    return {root, door, handle};
}

Doorway<PuertaSimple> addSlidingDoor(const Placement& at, const DoorOptions& options) {
    using enum PuertaSimple::eDoorState;
    const Wiring wiring;
    const Vec2 size = options.size;
    Object& root = placeDoorway("SlidingDoor", at, options);
    Animator& animator = addSlidingPanels(root, size, 0xe2b422, 3);
    // A child of the root and not of a panel, so that it stays in the doorway while the panels
    // slide away.
    Object& grip = root.addChild("DoorHandle");
    auto& gripBox = grip.add<BoxCollider>(Vec3(size, 0.2f), Vec3(0, size.y / 2, 0));
    gripBox.setTrigger(true);
    TarnInteraccionActivar& handle = addHandle(grip, options);

    auto& door = root.add<PuertaSimple>();
    door.OpenDoorState = "Open";
    door.CloseDoorState = "Close";
    door.doorOpen = door.doorClose = "DoorSlide";
    door.doorLocked = "MachineRefuse";
    handle.ActivationEvent.add(door, &PuertaSimple::activateDoor);
    handle.ActivationFailureEvent.add(door, &PuertaSimple::doorOpenFailure);
    // The door counts as open or closed only when the clip has ended, 3 seconds after it began.
    animator.event("opened").add(door, &PuertaSimple::setDoorOpen);
    animator.event("closed").add(door, &PuertaSimple::setDoorClosed);

    // While it is open the handle shrinks to one jamb, or it would block every look through the doorway.
    const auto fitHandle = [&handle, &gripBox, size](bool open) {
        // At a width of 1.2 the box goes from 1.2 wide around the middle to 0.2 wide around x =
        // 0.6, and back.
        gripBox.setSize(open ? Vec3(0.2f, size.y, 0.34f) : Vec3(size, 0.2f));
        gripBox.setCenter({open ? size.x / 2 : 0, size.y / 2, 0});
        handle.setInteractionString(open ? "DOORCLOSE" : "DOOROPEN");
    };
    animator.event("opened").add(handle, std::bind_front(fitHandle, true));
    animator.event("closed").add(handle, std::bind_front(fitHandle, false));

    // Only CLOSED counts as shut. Unlike the hinged door, this one has lamps whatever its look.
    showStatus(
        root, lockWhileRequired(root, handle, options, [door = Ref(door)] { return door->currentDoorState == CLOSED; }),
        size);
    return {root, door, handle};
}

// The level picks the stripe and has to be 0, 1 or 2. Levels 1 and 2 need valid cards, which the
// lock reads.
OpenCloseDoor& addGate(const Placement& at, int level, Ref<GestorCables> cards, Vec2 size) {
    constexpr uint32_t kStripes[] = {0xd8dde2, 0x35b558, 0xe2b422};
    const Wiring wiring;
    Object& root = placeObject("Gate", at);
    addSlidingPanels(root, size, kStripes[level], 0.45f);
    root.add<AudioSource>().clip = "DoorSlide";

    Object& sensor = root.addChild("Sensor");
    sensor.tag = tags::ColA;
    sensor.setLayer(layers::Hidden);
    // Reaches 1.8 m out on either side of the doorway.
    sensor.add<BoxCollider>(Vec3(size, 3.6f), Vec3(0, size.y / 2, 0)).setTrigger(true);
    auto& gate = sensor.add<OpenCloseDoor>();
    gate.level = level;
    gate.mGesCable = cards;

    // The level and cards are read at each call, so a card picked up later counts. Whether the
    // panels are open plays no part, unlike in lockWhileRequired.
    const auto lacksCard = [gate = Ref(gate)] {
        return gate->level != 0 && !(gate->level == 1 ? gate->mGesCable->lv1 : gate->mGesCable->lv2);
    };
    showStatus(root, addDoorLock(root, size, lacksCard), size);
    return gate;
}

}  // namespace vant
