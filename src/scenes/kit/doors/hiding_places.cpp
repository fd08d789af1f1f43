/*
 * Builds the places where the player can hide and ties each to what keeps him out of sight. Desk,
 * seat and cabinet share addDock, which makes a box to look at, a place to be, a point to face and
 * a cover that is switched on and off by the dock's events. The cabinet adds doors that follow the
 * same events. The curtain and the boxes do without a dock: one relies on its cloth, the other on
 * a trigger that watches whether he crouches.
 */
#include "scenes/kit/doors/hiding_places.h"

#include "common/layers.h"
#include "platform/animation.h"
#include "platform/localization.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "player/core/TarniPlayer.h"
#include "player/doors/InteraccionMueble.h"
#include "scenes/kit/doors/storage.h"

namespace vant {
namespace {

/// How far his eyes are above his middle while he is docked.
constexpr float kDockedEyeHeight = 0.28f;
constexpr Vec3 kCoverSize{1, 2, 1};
// Shared by the carcass, the doors and the dock's box, which have to fit into each other.
constexpr Vec3 kCabinetSize{1.1f, 2.05f, 0.7f};

/// From its hinge towards `side` along X, with a gap between its slats at eye level.
Shapes cabinetDoor(float side, Vec2 size) {
    // Every X is multiplied by side, so one recipe gives both doors: 1 builds towards +X, -1
    // towards -X.
    const float middle = side * size.x / 2;
    Shapes s;
    s.paint(0x8a5f3b).box({middle, 0.63f, 0}, {size.x - 0.01f, 1.14f, 0.026f}, 0.005f);
    s.box({middle, size.y - 0.09f, 0}, {size.x - 0.01f, 0.26f, 0.026f}, 0.005f);
    for (const float x : {0.035f, size.x - 0.035f}) s.box({side * x, 1.5f, 0}, {0.06f, 0.62f, 0.026f});
    s.paint(0x74492b).box({middle, 0.6f, 0.012f}, {size.x - 0.17f, 0.85f, 0.02f}, 0.009f);
    // The slats are 0.07 apart and 0.024 thick, which leaves gaps of 0.046. The fourth is at 1.445
    // and the fifth at 1.515, so eyes at 1.48 look out midway between them.
    for (int slat = 0; slat < 8; ++slat)
        s.box({middle, 1.235f + 0.07f * float(slat), 0}, {size.x - 0.1f, 0.024f, 0.012f});
    s.paint(0xe8c25a).sphere({side * (size.x - 0.05f), 1.08f, 0.035f}, 0.022f);
    return s;
}

void addCabinetDoor(Object& cabinet, const char* doorName, const char* handleName, float side) {
    const Vec2 size{kCabinetSize.x / 2, kCabinetSize.y - 0.06f};
    // The hinge is on the outer edge, so side 1 puts it at x = -0.55 and the door ends in the
    // middle. The clips in addCabinet turn the doors by name, so the names have to match.
    Object& door = cabinet.addChild(doorName, {-side * size.x, 0, kCabinetSize.z / 2 + 0.013f});
    showModel(door, cabinetDoor(side, size), "wood");
    Object& grip = door.addChild(handleName);
    grip.add<Body>(true);
    // Covers the whole door, not just the knob, and turns with it as part of its child.
    grip.add<BoxCollider>(Vec3(size, 0.04f), Vec3(side * size.x / 2, size.y / 2, 0));
    grip.add<AudioSource>();
    auto& handle = grip.add<InteraccionMueble>();
    setUpUsable(handle, {.prompt = "OPENIT"});
    handle.abrirArmario = "CabinetOpen";
    handle.cabinetClose = "CabinetClose";
    handle.ActivationEvent.add(handle, &InteraccionMueble::actuateDoors);
}

/// Hangs from its origin along +X.
Shapes curtainCloth(Vec2 size, uint32_t color) {
    // One step for every 4 cm, so a width of 2 gives 50 steps and 102 points. The cloth has to be
    // at least one step wide, as the loop divides by this number.
    const int steps = int(size.x / 0.04f);
    std::vector<Vec2> outline(2 * (steps + 1));
    for (int i = 0; i <= steps; ++i) {
        // The first wave repeats every six steps, or about 24 cm; the second is slower and makes
        // the folds uneven.
        const Vec2 point{size.x * float(i) / float(steps),
                         0.05f * std::sin(float(i) * kPi / 3) + 0.015f * std::sin(float(i) * 0.4f)};
        outline[i] = point;
        // The back edge is filled from the end, so that the outline is one closed loop: with 50
        // steps, i = 0 sets points 0 and 101, and i = 50 sets 50 and 51.
        outline[outline.size() - 1 - i] = point + Vec2(0, 0.012f);
    }
    Shapes s;
    // The outline is drawn as seen from above; the quarter turn about X makes the extrusion run
    // along the height.
    s.paint(color).extrude({{0, size.y / 2 + 0.02f, 0}, {90, 0, 0}}, outline, size.y - 0.08f);
    return s;
}

/// Hides the player for as long as he crouches in its trigger.
class CrouchingHideout : public Escondite {
public:
    // Asked again for as long as he stays inside, so standing up in the gap ends the hiding
    // without his leaving it.
    void onTriggerStay(Collider& other) override {
        if (const Ref<TarniPlayer> player = other.object().get<TarniPlayer>()) setHiding(*player, player->sentado);
    }
    void onTriggerExit(Collider& other) override {
        if (const Ref<TarniPlayer> player = other.object().get<TarniPlayer>()) setHiding(*player, false);
    }

private:
    // Acts only when the crouching changes, not at every call. The layer has to fit as well: he is
    // hidden only from the Player layer and released only from Hidden, so a state set by something
    // else is left alone. The change is recorded even if the layer did not fit, and he then has to
    // get up and crouch again.
    void setHiding(TarniPlayer& player, bool hiding) {
        playeRUCO = player.object();
        const int layer = playeRUCO->layer();
        if (hiding && !wasCrouching_ && layer == layers::Player) EscondePlayer();
        if (!hiding && wasCrouching_ && layer == layers::Hidden) LiberaPlayer();
        wasCrouching_ = hiding;
    }

    bool wasCrouching_ = false;
};

}  // namespace

InteractableDockScript& addDock(const Placement& at, const DockOptions& options) {
    const Wiring wiring;
    Object& place = placeObject(options.prompt, at);
    place.add<BoxCollider>(options.size, Vec3(0, options.size.y / 2, 0)).setTrigger(true);
    auto& dock = place.add<InteractableDockScript>();
    dock.interactionString = options.prompt;
    dock.interactionDistance = 2.3f;
    // Placed below the wanted eye height by what his eyes add: 1.48 in the cabinet gives 1.2.
    dock.myDockTransform = place.addChild("Place", {0, options.eyeHeight - kDockedEyeHeight, 0.1f});
    // Far enough out that he faces the same way whichever side he comes from.
    dock.myFocusTransform = place.addChild("Focus", {0, 1, 30});
    dock.dockHintText = translate("hidemsg");
    dock.unDockHintText = translate(options.leaveHint);
    dock.dockingSound = dock.unDockingSound = options.sound;

    // The security guard goes by the player's tag, which hiding leaves alone, so only this keeps him from being seen.
    Object& cover = dock.myDockTransform->addChild("Cover");
    cover.setLayer(layers::Guarida);
    cover.add<BoxCollider>(kCoverSize).setTrigger(true);
    // Off until docking starts. It goes on as he begins to move in and off as he begins to move
    // out, so he can be seen on his way out.
    cover.setActive(false);
    dock.DockStartedEvent.add(cover, &Object::setActive, true);
    dock.UnDockStartedEvent.add(cover, &Object::setActive, false);
    return dock;
}

InteractableDockScript& addDeskHideout(const Placement& at) {
    InteractableDockScript& dock = addDock(at, {.prompt = "Hide/underDesk", .size = {1.4f, 0.86f, 1.1f}});
    // Out from under the top, so that it is seen from above, and not through the desk's back.
    BoxCollider& box = *dock.object().get<BoxCollider>();
    // With a depth of 1.1 the box now runs from 0.3 behind the origin to 0.8 in front.
    box.setCenter(box.center() + kForward * 0.25f);
    return dock;
}

// A full dock, cover included, so sitting here hides him just as the desk does.
InteractableDockScript& addSeat(const Placement& at) {
    return addDock(at, {.prompt = "Hide/seat",
                        .eyeHeight = 1.2f,
                        .size = {0.7f, 1.05f, 0.7f},
                        .leaveHint = "Hide/getUp",
                        .sound = "ChairSit"});
}

Cabinet addCabinet(const Placement& at) {
    const Wiring wiring;
    Object& root = placeObject("Cabinet", at);
    addCarcass(root, kCabinetSize, 0x6a4529, "wood");
    addCabinetDoor(root, "LeftDoor", "manivelaIzda", 1);
    addCabinetDoor(root, "RightDoor", "manivelaDcha", -1);

    // The doors mirror each other, so one turns by -105 degrees and the other by 105.
    const Vec3 swing{0, 105, 0};
    auto& animator = root.add<Animator>();
    animator.addState("Shut");
    animator.addState(Clip("Open", 0.4f).turnTo("LeftDoor", -swing).turnTo("RightDoor", swing).atEnd("opened"))
        .onTrigger("OpenCabinet");
    animator.addState(Clip("Close", 0.4f).turnFrom("LeftDoor", -swing).turnFrom("RightDoor", swing).atEnd("closed"))
        .onTrigger("CloseCabinet");
    auto& doors = root.add<MuebleActivar>();
    doors.abrir = "OPENIT";
    doors.cerrar = "CLOSEIT";
    // The end of each clip, not its start, tells MuebleActivar which state the doors are in.
    animator.event("opened").add(doors, &MuebleActivar::setCabinetOpen);
    animator.event("closed").add(doors, &MuebleActivar::setCabinetClosed);

    // Smaller than the cabinet by 0.1 each way, so its front is at 0.3 while the shut doors are at
    // about 0.36, and a look from outside meets them first.
    auto& dock = addDock(at, {.prompt = "Hide/cabinet", .eyeHeight = 1.48f, .size = kCabinetSize - Vec3(0.1f)});
    dock.object().setParent(root);
    // Behind the slats of one door, not the gap between the two.
    dock.myDockTransform->translate(root.directionToWorld({0.22f, 0, 0.08f}));
    // Replaces only the sound for leaving; getting in keeps the dock's default.
    dock.unDockingSound = "CabinetOpen";
    // The doors close once he is in and open as soon as he starts to leave, so that they are not
    // shut while he passes.
    dock.DockFinishedEvent.add(doors, &MuebleActivar::closeCabinet);
    dock.DockFinishedEvent.add([root = Ref(root)] { audio::playAt("CabinetClose", root); });
    dock.UnDockStartedEvent.add(doors, &MuebleActivar::openCabinet);
    return {root, doors, dock};
}

GiraCortina& addCurtain(const Placement& at, Vec2 size, uint32_t color) {
    const Wiring wiring;
    Object& root = placeObject("Curtain", at);
    Shapes rail;
    rail.paint(0xb99a55).cylinder({{0, size.y, 0}, {0, 0, 90}}, 0.018f, size.x + 0.1f);
    rail.mirrored([&] {
        rail.sphere({size.x / 2 + 0.06f, size.y, 0}, 0.035f).cylinder({size.x / 2, size.y + 0.4f, 0}, 0.008f, 0.8f);
    });
    showModel(root, rail);

    // The cloth is what he uses and what blocks the view, and both shrink with it.
    Object& cloth = root.addChild("Cloth", {-size.x / 2, 0, 0});
    // The cloth's origin is at one end of the rail, so scaling gathers it there: at 0.18 a curtain
    // 2 m wide takes up 0.36 m. The larger Z deepens the folds.
    showModel(cloth, curtainCloth(size, color), "fabric");
    cloth.add<BoxCollider>(Vec3(size, 0.12f), Vec3(size / 2.0f, 0)).setTrigger(true);

    root.add<ClipPlayer>().add(
        Clip("Cortina", 0.7f).scale("Cloth", Clip::Keys{{0, Vec3(1)}, {0.7f, {0.18f, 1, 1.3f}}}));
    auto& sound = root.add<AudioSource>();
    sound.clip = "Curtain";
    sound.maxDistance = 10;
    auto& curtain = root.add<GiraCortina>();
    curtain.boxVision = cloth;
    makeUsable(cloth, {.prompt = "Hide/curtain"}).ActivationEvent.add(curtain, &GiraCortina::SwithcEstado);
    return curtain;
}

Escondite& addHidingSpot(const Placement& at) {
    const Wiring wiring;
    Object& root = placeObject("HidingSpot", at);
    Object& stack = root.addChild("Boxes", {0, 0, 0.8f});
    Shapes boxes;
    const auto addBox = [&](Vec3 center, float yaw, Vec3 size) {
        // The strip of tape is slightly deeper than the box and rises 2.5 mm above it, so that it
        // shows on the front, back and top.
        boxes.group({center, {0, yaw, 0}}, [&] {
            boxes.paint(0xc99d66)
                .box({}, size, 0.01f)
                .paint(0xe6d3a8)
                .box({0, 0.05f, 0}, {0.07f, size.y - 0.095f, size.z + 0.005f});
        });
    };
    // Each upper box rests on the one below: 0.83 less half of 0.46 is 0.6, the height of the
    // first.
    addBox({-0.36f, 0.3f, 0}, 4, {0.68f, 0.6f, 0.56f});
    addBox({0.36f, 0.33f, 0}, -3, {0.66f, 0.66f, 0.56f});
    addBox({-0.38f, 0.83f, 0}, -9, {0.56f, 0.46f, 0.48f});
    addBox({0.42f, 0.86f, 0}, 12, {0.46f, 0.4f, 0.44f});
    showModel(stack, boxes, "cardboard");
    // One box stands in for all four. Its height is the top of the upper ones, 0.86 + 0.2 = 1.06.
    const Vec3 size{1.4f, 1.06f, 0.58f};
    stack.add<BoxCollider>(size, Vec3(0, size.y / 2, 0));
    stack.add<NavObstacle>(size, Vec3(0, size.y / 2, 0));
    auto& caption = stack.add<InteractableStaticScript>();
    caption.interactionString = "Hide/boxes";

    // The zone is placed in world space, hence the conversion. It ends at z = 0.25, short of the
    // stack's back at 0.51.
    Object& gap = addZone({root.pointToWorld({0, 0.5f, 0.1f}), root.angles()}, {0.7f, 1, 0.3f});
    gap.setParent(root);
    return gap.add<CrouchingHideout>();
}

}  // namespace vant
