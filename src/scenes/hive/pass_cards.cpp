// The two gates, and the guard and the spiders who have their pass cards.

#include "flow/game/GameGestor.h"
#include "flow/sound/audioSalto.h"
#include "platform/animation.h"
#include "puzzles/hive/GestorCables.h"
#include "scenes/hive/hive_scene.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/enemies/guards.h"
#include "scenes/kit/enemies/spiders.h"
#include "scenes/kit/items/item_models.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/spider_panel.h"

namespace vant {
namespace {

/// From his post to the red line on the checkpoint's floor.
constexpr float kGuardSight = 7;
/// Into his alarm, when his boots leave the floor.
constexpr float kGuardJumpsAt = 0.2f;

/// Loops of points from the middle of the pen. Only the first spider's B and the second's C ever meet.
using Loop = std::vector<Vec2>;
const std::array<Loop, 3> kFirstRoutes{{{{-4.5f, 5}, {-1.3f, 5}, {-1.3f, 2.2f}, {-4.5f, 2.2f}},
                                        {{-4, 0}, {4, 0}},
                                        {{-4.5f, -5}, {-4.5f, -2.2f}, {-1.3f, -2.2f}}}};
const std::array<Loop, 3> kSecondRoutes{{{{4.5f, -2.2f}, {1.3f, -2.2f}, {1.3f, -4.6f}, {4.5f, -4.6f}},
                                         {{4.5f, 5}, {1.3f, 5}, {4.5f, 2.2f}},
                                         {{4, 0}, {-4, 0}}}};

std::array<Refs<Object>, 3> addRoutes(const Hive& hive, const std::array<Loop, 3>& loops) {
    std::array<Refs<Object>, 3> routes;
    for (size_t route = 0; route < loops.size(); ++route) {
        for (const Vec2& point : loops[route]) {
            routes[route].emplace_back(
                createObject("SpiderStop", hive.at("pen-centre", {point.x, 0, point.y}).position));
        }
    }
    return routes;
}

/// The guard jumps when he spots somebody, and the checkpoint hears it.
void addJumpSound(NavMeshAgentController& guard) {
    Object& figure = guard.object();
    figure.getOrAdd<AudioSource>();
    auto& jump = figure.add<audioSalto>();
    jump.salto = "Jump";
    Animator& animator = *figure.get<Animator>();
    animator.state("attack").at(kGuardJumpsAt, "jump");
    animator.event("jump").add(jump, &audioSalto::PlaySound);
}

Object& addPassCard(const Hive& hive, int level, const Placement& at) {
    // Not of the key card's kind, which here is what a charged battery counts as.
    const Shapes model = Shapes().add(cardModel(level == 1 ? 0x35b558 : 0xe2b422), {{}, {}, Vec3(2)});
    auto& card = addItem(level == 1 ? eInventoryItems::KEY1 : eInventoryItems::KEY2, at,
                         {.name = fmt::format("Hive/pass{}", level), .model = &model, .storedAtOnce = true});
    card.object().name = fmt::format("Pass{}", level);
    card.obtained.add(hive.cables, level == 1 ? &GestorCables::PaseLv1 : &GestorCables::PaseLv2);
    hive.reveal(card.object());
    return card.object();
}

void addCubes(const Hive& hive, GestorGuardias& guards) {
    for (const Placement& at : hive.allAt("cube")) {
        InteractablePickupScript& cube = addGuardCube(guards, at);
        hive.reveal(cube.object());
        // He would follow a cube that is carried off, as far as the start point.
        cube.pickupRepeatMode = GenericEvent::eRepeatMode::REPEAT;
        cube.OnPickupEvent.add([guard = guards.guardia1, cube = Ref(cube.object())] {
            if (guard->destinoInvestigo == cube) guard->StopAndPose();
        });
    }
}

}  // namespace

void addPassCardQuests(Hive& hive) {
    addGate(hive.at("gate.level-1"), 1, hive.cables);
    addGate(hive.at("gate.level-2"), 2, hive.cables);

    const Placement post = hive.at("guard");
    NavMeshAgentController& guard = addAgentGuard(hive.stage, {.post = post, .pass = addPassCard(hive, 1, post)});
    guard.detectionRange = kGuardSight;
    addJumpSound(guard);
    const Marker& spot = hive.level.marker("computer-spot");
    addComputerSpot(spot.pose(), {spot.size.x, spot.size.z});

    GestorGuardias& guards =
        addGuardManager(hive.stage, {.guard = guard,
                                     .firstRoutes = addRoutes(hive, kFirstRoutes),
                                     .secondRoutes = addRoutes(hive, kSecondRoutes),
                                     .firstPass = addPassCard(hive, 2, hive.at("spider-card.1")),
                                     .secondPass = addPassCard(hive, 2, hive.at("spider-card.2"))});
    addCubes(hive, guards);
    hive.spiderPanel = addSpiderPanel(hive.at("spider-panel"), guards, hive.level.roomBounds("pen"));
    guards.arac1->PANEL = hive.spiderPanel->object();
}

}  // namespace vant
