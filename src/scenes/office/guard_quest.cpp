// Crashing the security computer draws the guard out of his room, where the screwdriver lies.

#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "platform/animation/animator.h"
#include "player/movement/ControlPlayer.h"
#include "scenes/kit/enemies/guards.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

constexpr Vec3 kTowerSize{0.22f, 0.46f, 0.44f};
// Centred on the doorway, this reaches 2.6 / 2 = 1.3 to either side, so the guard is noticed
// before he gets to the door, whether he is leaving or coming back.
constexpr Vec3 kBeforeTheDoor{1.4f, 2, 2.6f};

// The front of the casing is at 0.44 / 2 = 0.22. The black panel is centred at 0.225 and stands
// out to 0.235, and the amber strip reaches 0.238, so each layer shows in front of the last. The
// red lamp starts at 0.45, sunk a little into the top at 0.46.
Shapes towerModel() {
    Shapes model;
    model.paint(paints::casing).box(kUp * (kTowerSize.y / 2), kTowerSize, 0.012f);
    model.paint(paints::black).box({0, 0.24f, 0.225f}, {0.16f, 0.12f, 0.02f}, 0.004f);
    for (int vent = 0; vent < 4; ++vent) model.box({0, 0.04f + 0.025f * float(vent), 0.22f}, {0.15f, 0.01f, 0.004f});
    model.glow(paints::amber).box({0, 0.24f, 0.236f}, {0.12f, 0.014f, 0.004f});
    model.glow(paints::red).sphere({0, 0.49f, 0.1f}, 0.04f);
    return model;
}

TarnInteraccionActivar& addTower(const Office& office) {
    Object& tower = placeObject("SecurityComputer", office.at("guarded-computer"));
    showModel(tower, towerModel());
    addLettering(tower, "sign.security", {0, 0.38f, 0.224f}, 0.04f, paints::amber, {0.2f, 0.07f});
    // Larger than the casing by 0.1 along each axis, which makes it easier to aim at. As a trigger
    // it blocks nobody.
    tower.add<BoxCollider>(kTowerSize + Vec3(0.1f), kUp * (kTowerSize.y / 2)).setTrigger(true);
    return makeUsable(tower, {.prompt = "Office/guard/crash",
                              .needs = eInventoryItems::KEYCARD,
                              .refusal = "Office/guard/needsPass",
                              .sound = "error"});
}

/// The director activates it as the guard leaves, and it shows the crash.
TarnInteraccionActivar& addMonitor(const Office& office, Ref<Object>& crashScreen) {
    // The crash picture is handed back through crashScreen, because addGuardQuest() has to hide it
    // again when the guard is back at work.
    const Marker& glass = office.level.marker("guarded-screen");
    Object& monitor = placeObject("SecurityMonitor", glass.pose());
    crashScreen = addPart(monitor, "Crash", Shapes().glow(0x1838c0).box({}, {glass.size.x, glass.size.y, 0.004f}));
    addLettering(*crashScreen, "Office/guard/crashed", {0, 0, 0.004f}, 0.05f, paints::paper, Vec2(glass.size) * 0.9f);
    crashScreen->setActive(false);

    // Asks for SIEMPREBLOCK, so the player's own attempts are refused, and the refusal repeats the
    // prompt's words.
    auto& screen = addHandle(monitor, "SecurityScreen", {}, {glass.size.x, glass.size.y, 0.06f},
                             {.prompt = "Office/guard/screen",
                              .needs = eInventoryItems::SIEMPREBLOCK,
                              .refusal = "Office/guard/screen",
                              .sound = "AlarmShort"});
    screen.ActivationEvent.add(crashScreen, &Object::setActive, true);
    // Once the crash shows, the handle's box goes off and the screen can no longer be aimed at.
    screen.ActivationEvent.add([box = Ref(boxOf(screen))] { box->enabled = false; });
    return screen;
}

/// He would walk through a shut door, and finds no way through a locked one.
void letHimOut(const Office& office, TarnInteraccionActivar& tower) {
    // Needs the doors from addDoors(); at() throws if "security" is not among them.
    const Doorway<Puerta>& doorway = office.doors.at("security");
    tower.ActivationEvent.add(doorway.handle, &TarnInteraccionActivar::ChangeRequired);
    addTrigger(office.at("door.security", kUp), kBeforeTheDoor, {.once = false, .targetTag = tags::Guardia})
        .ActivationEvent.add([door = Ref(doorway.door)] {
            // The trigger fires again on later visits, so the door is only told to open when it is
            // shut and not active already.
            if (door->isClosed && !door->isActive) door->DoorEnemy(false);
        });
}

}  // namespace

// Crashing the tower lures the guard to his repair spot and clears the block that kept the player
// out. When he is back in the "type" state, the block returns and the crash picture goes.
void addGuardQuest(Office& office) {
    GameGestor& game = *office.stage.game;
    office.stage.missions->destornilla =
        addQuestItem(office, eInventoryItems::DESTORNILLA, office.at("item.screwdriver"), "Office/next/vent");
    const Marker& bench = office.level.marker("guard-block");
    Object& watch =
        addCaption(office.at(bench.name, kUp * (bench.size.y / 2)), bench.size, "Office/guard/watching").object();

    Ref<Object> crashScreen;
    TarnInteraccionActivar& tower = addTower(office);
    letHimOut(office, tower);
    // The call to addMonitor() among these options is what fills crashScreen, so the listeners
    // that use it have to be added after this statement.
    SalJefe& guard = addSecurityGuard(office.stage, {.seat = office.at("guard"),
                                                     .repairSpot = office.at("guard-repair"),
                                                     .lure = tower,
                                                     .guarded = addMonitor(office, crashScreen),
                                                     .obstacle = watch});
    // The counterpart of the "type" listener below. The tower is not limited to one use, so block
    // and guard can go through this more than once.
    tower.ActivationEvent.add(watch, &Object::setActive, false);
    tower.ActivationEvent.add(game, &GameGestor::SacaTexto, "Office/guard/coming");

    Animator& animator = *guard.object().get<Animator>();
    animator.state("type").entered.add(watch, &Object::setActive, true);
    animator.state("type").entered.add(crashScreen, &Object::setActive, false);
    animator.state("attack").entered.add([stage = office.stage] {
        // No maze may break into a cutscene, or take over the clock of the bomb.
        if (!stage.game->enCinematica && !stage.game->detonado) stage.player.movement->SacaEspiral(true);
    });
    // Having seen somebody he never moves again, and he may be standing in a doorway.
    animator.state("attack").entered.add(guard.object().get<Collider>(), &Collider::setTrigger, true);

    // The hints lead to where the player has to go or wait: the first to the guard's repair spot,
    // the second to the door of his room and not to the screwdriver itself.
    addStoryHint(office, "Office/hint/guard", office.level.objectAt("guard-repair"));
    addStoryHint(office, "Office/hint/screwdriver", office.level.objectAt("door.security"));
}

}  // namespace vant
