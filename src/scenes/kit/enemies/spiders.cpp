/*
 * Builds the two spiders, the manager that sends them along their routes, and the cubes and plates
 * that work on the guard. The spiders are made alike, but the first also carries the whole short
 * circuit, with references to both charges and to the sparks on the second. The manager keeps both
 * minds and three routes for each. A cube reports its collisions to the manager, and a plate is
 * known by its tag.
 */
#include "scenes/kit/enemies/spiders.h"

#include "common/layers.h"
#include "common/preference_keys.h"
#include "common/tags.h"
#include "platform/audio.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "player/camera/CamController.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/figures/robots.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/items/model.h"

namespace vant {
namespace {

constexpr float kSpiderSpeed = 1.3f;
// Two such spheres meet at 0.55 + 0.55 = 1.1 m between the spiders.
constexpr float kShockRadius = 0.55f;
constexpr float kCubeSpeed = 14;
constexpr float kPlateThickness = 0.03f;

struct Spider {
    RandomNavMeshMovement& mind;
    Object& charge;
};

// The route needs at least one point, since the spider takes its starting pose from the first.
Spider addSpider(std::string name, const Refs<Object>& route, Object& watched) {
    Object& root = placeObject(std::move(name), route.at(0)->pose());
    root.setLayer(layers::Spider);
    const SpiderRobot robot = addSpiderRobot(root);
    // The gaze follows the watched object, here the player's camera, and the mind gets the same
    // constraint below.
    robot.gaze->source = watched;
    robot.charge->add<AmbientSound>().group = "AmbientElectric";
    root.add<Body>(true);
    root.add<SphereCollider>(kShockRadius, kUp * kShockRadius).setTrigger(true);

    auto& agent = root.add<NavAgent>();
    agent.speed = kSpiderSpeed;
    agent.turnSpeed = 180;
    agent.stoppingDistance = 0.1f;
    // They must run into each other, not give way.
    agent.radius = 0.05f;

    auto& mind = root.add<RandomNavMeshMovement>();
    mind.enemyLayers = LayerMask::of({layers::Player});
    mind.lookAtConstraint = robot.gaze;
    return {mind, *robot.charge};
}

// One mind of the pair is enough to run the short circuit, so the damage flag is set on the first
// alone. The smoke rises from the first spider and the sparks from the second, and both stay
// inactive until then.
void addShortCircuit(const Spider& first, const Spider& second, const GuardManagerOptions& options) {
    RandomNavMeshMovement& mind = first.mind;
    mind.canDamageSpider = true;
    mind.esfera1 = first.charge;
    mind.esfera2 = second.charge;
    mind.partisDmg = addEffect(mind.object(), Effect::Smoke, kUp * 0.5f, 0.6f).object();
    mind.Partis = addEffect(second.mind.object(), Effect::Sparks, kUp * 0.6f).object();
    mind.partisDmg->setActive(false);
    mind.Partis->setActive(false);

    // A missing pass is replaced by an empty child, so both fields hold an object and can be
    // switched without a check.
    mind.pase1 = options.firstPass ? *options.firstPass : mind.object().addChild("NoPass");
    mind.pase2 = options.secondPass ? *options.secondPass : mind.object().addChild("NoPass");
    // Any stored value but 0 means that the spiders' removal was obtained. The passes then show
    // from the start, as no short circuit would reveal them.
    const bool hasNoSpiders = prefs::getInt(prefKeys::dailyReward(GestorGuardias::kSpiderRemovalReward)) != 0;
    mind.pase1->setActive(hasNoSpiders);
    mind.pase2->setActive(hasNoSpiders);
}

}  // namespace

GestorGuardias& addGuardManager(const LevelStage& stage, const GuardManagerOptions& options) {
    const Wiring wiring;
    Object& camera = stage.player.camera->object();
    const Spider first = addSpider("Spider1", options.firstRoutes[0], camera);
    const Spider second = addSpider("Spider2", options.secondRoutes[0], camera);
    addShortCircuit(first, second, options);

    auto& manager = createObject("GuardManager").add<GestorGuardias>();
    manager.guardia1 = options.guard;
    manager.arac1 = first.mind;
    manager.arac2 = second.mind;
    // The first routes must be the ones the spiders were placed on above.
    manager.ruta1 = options.firstRoutes[0];
    manager.ruta2 = options.firstRoutes[1];
    manager.ruta3 = options.firstRoutes[2];
    manager.ruta1B = options.secondRoutes[0];
    manager.ruta2B = options.secondRoutes[1];
    manager.ruta3B = options.secondRoutes[2];
    return manager;
}

InteractablePickupScript& addGuardCube(GestorGuardias& manager, const Placement& at) {
    const Wiring wiring;
    auto& cube = addThrowable(Throwable::Cube, at, {.throwSpeed = kCubeSpeed});
    cube.object().add<CubeCollisionDetector>().mGestor = manager;
    return cube;
}

Object& addComputerSpot(const Placement& at, Vec2 size) {
    Object& spot = placeObject("ComputerSpot", at);
    spot.tag = tags::SitioPc;
    const Vec3 plate{size.x, kPlateThickness, size.y};
    const Vec3 top = kUp * kPlateThickness;
    // Half the shorter side keeps the rings on an oblong plate. At 1.6 by 1.6 the radius is 0.8,
    // and the rings have radii of 0.64 and 0.28.
    const float radius = std::min(size.x, size.y) / 2;
    Shapes model;
    // The box is centred half its thickness up, so its underside lies on the spot's own height.
    // The collider below matches it.
    model.paint(0x23272d).box(top / 2.0f, plate, 0.01f);
    model.glow(0xe0a81c).sides(24).torus(top, 0.8f * radius, 0.012f).torus(top, 0.35f * radius, 0.012f);
    showModel(spot, model);
    spot.add<BoxCollider>(plate, top / 2.0f);
    return spot;
}

}  // namespace vant
