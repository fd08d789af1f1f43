/*
 * Builds the machine that assembles the gun from three parts and reloads it. The builders share
 * one GestorArma: each adds objects to its cabinet, stores in its fields what it must switch
 * later, and binds the player's actions to its methods. Play runs from the hatch to the part
 * slots, the battery bay and the make button, and the finished gun appears in the chamber. The
 * flag operando marks the machine as busy from a successful press until weaponReady, which also
 * puts out the charge display.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/ease.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/particles.h"
#include "player/gun/Disparando.h"
#include "puzzles/machines/GestorArma.h"
#include "puzzles/machines/TiltMaterial.h"
#include "scenes/kit/items/item_models.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/machines.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

// The face of the cabinet, which is 0.9 m deep and centred on its origin.
constexpr float kFront = 0.45f;
// The top of the lowest block: 0.55 + 1.1 / 2. The gun and the parts rest at this height, so it
// must change along with that block.
constexpr float kChamberFloor = 1.1f;
constexpr float kBayX = 0.5f, kChamberX = -0.5f;

/// A cabinet with two recesses at chest height: the bay for the parts, and the chamber.
void buildCabinet(Object& cabinet) {
    // Centre and size of each block, used for both the model and the colliders. The recesses lie
    // between 1.1 and 1.7 m. The walls around them are 0.62 m high, so they run 1 cm into the
    // blocks above and below and leave no seam.
    const std::pair<Vec3, Vec3> blocks[]{{{0, 0.55f, 0}, {2, 1.1f, 0.9f}},
                                         {{0, 1.95f, 0}, {2, 0.5f, 0.9f}},
                                         {{0, 1.4f, -0.3f}, {1.96f, 0.62f, 0.28f}},
                                         {{0, 1.4f, 0.1f}, {0.1f, 0.62f, 0.66f}},
                                         {{0.95f, 1.4f, 0.1f}, {0.08f, 0.62f, 0.66f}},
                                         {{-0.95f, 1.4f, 0.1f}, {0.08f, 0.62f, 0.66f}}};
    Shapes model;
    model.paint(0x4f6f8a);
    for (const auto& [center, size] : blocks) {
        model.box(center, size, 0.015f);
        cabinet.add<BoxCollider>(size, center);
    }
    model.paint(paints::charcoal)
        .box({0, 0.86f, kFront}, {1.84f, 0.38f, 0.02f}, 0.006f)
        .box({0, 1.95f, kFront}, {1.5f, 0.26f, 0.02f}, 0.006f);
    for (int slat = 0; slat < 5; ++slat) model.box({0, 0.27f + 0.065f * float(slat), kFront}, {1.5f, 0.025f, 0.014f});
    model.paint(paints::steel).cone({kChamberX, 1.62f, 0.15f}, 0.03f, 0.16f, 0.12f);
    model.glow(paints::cyan)
        .box({kChamberX, 1.3f, -0.155f}, {0.7f, 0.015f, 0.01f})
        .box({kChamberX, 1.5f, -0.155f}, {0.7f, 0.015f, 0.01f});
    showModel(cabinet, model, "metal");
    // A child of its own, because it wears another material than the cabinet. It is 2 cm larger
    // each way, so the stripes stand 1 cm proud.
    showModel(cabinet.addChild("Stripes"), Shapes().box({0, 0.08f, 0}, {2.02f, 0.16f, 0.92f}), "hazard");
    cabinet.add<NavObstacle>(Vec3(2, 2.2f, 0.9f), Vec3(0, 1.1f, 0));
    addLettering(cabinet, "Weapon/sign", {0, 1.95f, kFront + 0.014f}, 0.13f, paints::cyan, {1.4f, 0.22f});
    addShine(cabinet, {0, 1.55f, 0.75f}, 0xcfeeff, 1.8f);
}

void addHatch(GestorArma& machine) {
    // As high as the recess, 0.6 m, and 5 cm behind the front, so that it can slide up within the
    // upper block.
    Object& hatch = machine.object().addChild("WeaponHatch", {kBayX, 1.4f, kFront - 0.05f});
    Shapes model;
    model.paint(paints::steel).box({}, {0.86f, 0.6f, 0.03f});
    for (int rib = -2; rib <= 2; ++rib)
        model.paint(paints::casing).box({0, 0.1f * float(rib) + 0.03f, 0.016f}, {0.8f, 0.012f, 0.008f});
    model.paint(paints::amber).box({0, -0.25f, 0.025f}, {0.24f, 0.03f, 0.03f}, 0.008f);
    showModel(hatch, model, "metal");
    hatch.add<BoxCollider>(Vec3(0.86f, 0.6f, 0.04f));
    makeUsable(hatch, {.prompt = "Weapon/hatch"}).ActivationEvent.add(machine, &GestorArma::AbrirPuerta);
    // Rising 0.49 m leaves the lowest 11 cm of the hatch in view, from 1.59 to 1.7 m, with the
    // amber grip on it.
    machine.compuerta = hatch.add<ClipPlayer>().add(Clip("Open", 0.9f).moveTo("", {0, 0.49f, 0}));
}

void addPartSlot(GestorArma& machine, int number) {
    // Slot 2 is in the middle of the bay: slots 1, 2 and 3 are at x = 0.77, 0.5 and 0.23.
    const Vec3 place{kBayX + 0.27f * float(2 - number), kChamberFloor, 0.17f};
    addPart(machine.object(), "Socket", Shapes().glow(paints::amber).torus({0, 0.004f, 0}, 0.1f, 0.007f), place);
    auto& slot =
        addHandle(machine.object(), "WeaponSlot" + std::to_string(number), place + kUp * 0.2f, {0.26f, 0.4f, 0.3f},
                  {.prompt = "Weapon/putPart",
                   .once = true,
                   .needs = eInventoryItems::PARTEARMA,
                   .usesUp = true,
                   .sound = "ImpactMetal"});
    // The handle's centre is 0.2 m above the floor of the bay, and the part's offset of -0.2 takes
    // that back, so it stands in its socket.
    Object& part = addPart(slot.object(), "Part", itemModel(eInventoryItems::PARTEARMA), {0, -0.2f, 0}, {0, 70, 0});
    part.setActive(false);
    auto& slide = slot.object().add<Animator>();
    // The part starts 0.15 m above and 0.25 m in front of its socket and settles into it.
    slide.addState(Clip("SlideIn", 0.6f).moveFrom("Part", {0, 0.15f, 0.25f}, Ease::Out));
    // Off while the slot is empty. CogerTrozo receives the slot's object, which carries this
    // animator.
    slide.enabled = false;

    slot.ActivationEvent.add(part, &Object::setActive, true);
    slot.ActivationEvent.add(machine, &GestorArma::CogerTrozo, Ref(slot.object()));
    // The parts are listed by slot number, as addWeaponMachine calls this for 1, 2 and 3 in turn.
    machine.trozos.push_back(part);
}

void label(Object& cabinet, const char* text, float x) {
    addLettering(cabinet, text, {x, 0.73f, kFront + 0.014f}, 0.05f, paints::paper, {0.44f, 0.08f});
}

void addBatteryBay(GestorArma& machine) {
    Object& cabinet = machine.object();
    const Vec3 place{0.6f, 0.91f, kFront + 0.012f};
    label(cabinet, "Weapon/batterySign", place.x);
    // Serves twice: as the display's look before the first battery, and as what weaponReady puts
    // back once a charge is spent. The green material waits in btnBateriaMat for the machine to
    // use.
    const MaterialPtr unlit = makeUnlitMaterial(Color::hex(0x14161a));
    machine.btnBateriaMat = makeUnlitMaterial(Color::hex(paints::green));
    machine.btnBateriaMesh = addPane(cabinet, "Charge", place, {0.26f, 0.12f}, unlit);
    machine.weaponReady.add([charge = machine.btnBateriaMesh, unlit] { charge->setMaterial(unlit); });
    Shapes outline;
    outline.glow(paints::steel)
        .box({0, 0, -0.004f}, {0.29f, 0.15f, 0.006f})
        .box({-0.155f, 0, -0.004f}, {0.03f, 0.06f, 0.006f});
    addPart(cabinet, "BatteryOutline", outline, place);

    // The lamp's two materials come from TiltMaterial below, so the sphere itself needs no colour.
    MeshRenderer& lamp =
        addPart(cabinet, "BatteryLamp", Shapes().sphere({}, 0.03f), place + Vec3(0.23f, 0, 0)).getOrAdd<MeshRenderer>();
    auto& blink = lamp.object().add<TiltMaterial>();
    blink.miMesh = lamp;
    blink.normal = makeUnlitMaterial(Color::hex(paints::red));
    blink.dark = makeUnlitMaterial(Color::hex(0x30100c));
    // Starts true, as the machine has no battery yet.
    blink.sinBateria = true;
    machine.noBatery = blink;

    // Unlike the part slots this is not limited to one use, because a later run takes another
    // battery.
    auto& bay = addHandle(
        cabinet, "WeaponBattery", place, {0.44f, 0.3f, 0.12f},
        {.prompt = "Weapon/putBattery", .needs = eInventoryItems::BATTERY, .usesUp = true, .sound = "electricOn"});
    bay.ActivationEvent.add(machine, &GestorArma::CogeBateria);
    // The machine switches the bay through its box, and likewise the two buttons below.
    machine.btnBateria = boxOf(bay);
    // The machine wakes with all its buttons off, and the first battery has to go in before anything is made.
    machine.callLater("openBatteryBay", 0, [box = machine.btnBateria] { box->enabled = true; });
}

void addButtons(GestorArma& machine) {
    Object& cabinet = machine.object();
    label(cabinet, "Weapon/makeSign", 0);
    auto& make =
        addPushButton(cabinet, "WeaponMake", {0, 0.91f, kFront + 0.01f}, paints::green, {.prompt = "Weapon/make"});
    make.ActivationEvent.add(machine, &GestorArma::UnirArma);
    machine.btnMake = boxOf(make);

    label(cabinet, "Weapon/reloadSign", -0.6f);
    auto& reload = addPushButton(cabinet, "WeaponReload", {-0.6f, 0.91f, kFront + 0.01f}, paints::cyan,
                                 {.prompt = "Weapon/reload"});
    reload.ActivationEvent.add(machine, &GestorArma::Recargar);
    machine.btnReload = boxOf(reload);

    // Behind the buttons, so that one that is switched off still says why.
    addHandle(cabinet, "WeaponPanel", {-0.3f, 0.88f, kFront}, {1.1f, 0.34f, 0.06f}, {.prompt = "Weapon/check"})
        .ActivationEvent.add(machine, [&machine] {
            // While parts are missing or the machine is busy, the panel just calls DetenerMotor.
            // Otherwise it tries a reload, the same call as the reload button makes.
            if (machine.faltanPiezas || machine.operando) return machine.DetenerMotor();
            machine.Recargar();
        });
    for (TarnInteraccionActivar* button : {&make, &reload}) {
        // Added after UnirArma and Recargar, so that it looks at the sparks once these have run. A
        // press that was refused starts no sparks and leaves the machine free.
        button->ActivationEvent.add(machine, [&machine] { machine.operando = machine.efectosMade->isEmitting(); });
    }
    machine.weaponReady.add(machine, [&machine] { machine.operando = false; });
}

void addChamber(GestorArma& machine, Disparando& gun) {
    Object& cabinet = machine.object();
    const Color arc = Color::hex(paints::cyan);
    // The sparks leave 1 cm below the nozzle, whose lower end is at 1.62 - 0.08 = 1.54 m. At 110 a
    // second for 5 seconds, one run emits about 550 of them.
    machine.efectosMade = cabinet.addChild("Sparks", {kChamberX, 1.53f, 0.15f})
                              .add<ParticleEmitter>(ParticleStyle{.duration = 5,
                                                                  .loops = false,
                                                                  .rate = 110,
                                                                  .lifetime = {0.15f, 0.35f},
                                                                  .aim = kDown,
                                                                  .cone = 55,
                                                                  .speed = {0.8f, 1.6f},
                                                                  .size = {0.01f, 0.025f},
                                                                  .streak = 0.04f,
                                                                  .colors = {colors::white, arc, arc.withAlpha(0)}});
    // Runs for the same 5 seconds as the sparks; change both durations together. The first and
    // last colours are transparent, so the puffs fade in and out.
    machine.efectosMade2 =
        cabinet.addChild("Glow", {kChamberX, 1.25f, 0.15f})
            .add<ParticleEmitter>(ParticleStyle{.duration = 5,
                                                .loops = false,
                                                .rate = 14,
                                                .lifetime = 0.7f,
                                                .box = {0.4f, 0.1f, 0.1f},
                                                .size = {0.25f, 0.45f},
                                                .colors = {arc.withAlpha(0), arc.withAlpha(0.5f), arc.withAlpha(0)}});
    // Otherwise both would go off as soon as the scene starts, and the sparks would make an idle
    // machine look busy to the buttons.
    machine.efectosMade->playOnEnable = machine.efectosMade2->playOnEnable = false;

    // The pose is in world space, so the cabinet must already stand in its place. The quarter turn
    // lays the gun along the cabinet's width, 1 cm above the chamber's floor.
    auto& weapon = addGun(
        Pose{cabinet.pointToWorld({kChamberX, kChamberFloor + 0.01f, 0.25f}), cabinet.rotation() * euler(0, -90, 0)},
        gun);
    // One method hears both events: true when the gun is back in the chamber, false when it is
    // taken out.
    weapon.OnPutBackEvent.add(machine, &GestorArma::ArmaIntroducida, true);
    weapon.OnPickupEvent.add(machine, &GestorArma::ArmaIntroducida, false);
    // Hidden until the machine has made it; armaCompleta is the handle for showing it.
    weapon.object().setActive(false);
    machine.armaCompleta = weapon.object();
    machine.misBalas = gun;
}

}  // namespace

GestorArma& addWeaponMachine(const Placement& at, Disparando& gun) {
    const Wiring wiring;
    Object& cabinet = placeObject("WeaponMachine", at);
    buildCabinet(cabinet);
    cabinet.add<AudioSource>();
    auto& machine = cabinet.add<GestorArma>();
    machine.noBattery = "MachineRefuse";
    machine.working = "Sparks";
    machine.openDoor = "Hatch";
    machine.fabricala = "MachineWork";

    addHatch(machine);
    for (int number = 1; number <= 3; ++number) addPartSlot(machine, number);
    addBatteryBay(machine);
    // May come before addChamber although the buttons ask efectosMade, since they read it when
    // pressed and not while being built.
    addButtons(machine);
    addChamber(machine, gun);
    return machine;
}

}  // namespace vant
