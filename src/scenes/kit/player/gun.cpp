/*
 * Builds the gun's mechanism and its shots, and lines each shot up with the view.
 * `addGunMechanism` runs once and hangs the muzzle, its glow and its sound on the camera. The fire
 * button then calls `fireFromView`, which moves the separate fire point in front of the camera
 * before it lets the gun fire. The shot, the muzzle flash and the impact are templates, whose
 * build functions run only when one of them is made.
 */
#include "common/layers.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "player/camera/CamController.h"
#include "player/gun/Disparando.h"
#include "player/gun/ProjectileMoveScript.h"
#include "player/gun/RecoilShake.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/player/player_parts.h"

namespace vant {
namespace {

constexpr Color kCharge = Color::hex(0x4fe3ff);
constexpr float kShotRadius = 0.09f;
/// From the camera to just outside his body.
constexpr float kShotStart = 0.65f;

// The lambda copies its arguments, because it runs long after this call has returned.
Template burstOfSparks(std::string name, Vec3 aim, float cone, int count, float size) {
    return {std::move(name), [=](Object& effect) {
                effect.add<ParticleEmitter>(ParticleStyle{.duration = 0.6f,
                                                          .loops = false,
                                                          .burst = count,
                                                          .lifetime = {0.15f, 0.5f},
                                                          .aim = aim,
                                                          .cone = cone,
                                                          .speed = {1, 5},
                                                          .gravity = 4,
                                                          .size = {size / 3, size},
                                                          .streak = 0.03f,
                                                          .colors = {colors::white, kCharge, kCharge.withAlpha(0)}});
            }};
}

void buildShot(Object& shot) {
    shot.setLayer(layers::PickupObject);
    // The ball that shows has half the radius of the collider, 0.045 against 0.09.
    showModel(shot, Shapes().sides(8).glow(0xc9f7ff).sphere({}, kShotRadius / 2));
    shot.add<SphereCollider>(kShotRadius);
    // Without gravity a shot keeps to the line of the view.
    shot.add<Body>().useGravity = false;

    Object& trail = shot.addChild("Trail");
    // At 160 a second and 0.3 seconds each, about 48 puffs hang behind a shot.
    trail.add<ParticleEmitter>(ParticleStyle{.duration = 0.1f,
                                             .rate = 160,
                                             .lifetime = 0.3f,
                                             .cone = 180,
                                             .speed = 0.3f,
                                             .size = 0.22f,
                                             .growth = 0.2f,
                                             .colors = {kCharge, kCharge.withAlpha(0)}});

    auto& flight = shot.add<ProjectileMoveScript>();
    flight.trails = {trail};
    // The flash is 10 small sparks in a narrow cone ahead, the impact 40 larger ones in a wide
    // cone upwards.
    flight.muzzleTemplate = burstOfSparks("MuzzleFlash", kForward, 18, 10, 0.02f);
    flight.hitTemplate = burstOfSparks("Impact", kUp, 80, 40, 0.06f);
    // The shot is gone a frame after it hits, and would take a sound of its own with it.
    flight.hitTemplate.build = [sparks = flight.hitTemplate.build](Object& impact) {
        sparks(impact);
        audio::playAtPoint("GunHit", impact.position());
    };
}

}  // namespace

// Starts the shot 0.65 ahead of the camera, or nearer if something is in the way. With a wall at
// 0.3 it starts at 0.3 - 0.09 = 0.21, so that the ball just touches the wall and doesn't begin
// behind it.
void fireFromView(Disparando& gun) {
    const Object& view = gun.camControl->object();
    const Ray aim{view.position(), view.forward()};
    const auto obstacle = castRay(aim, kShotStart, LayerMask::allBut({layers::Hidden}), Triggers::Ignore);
    // Shots still in flight are let go first, or moving the fire point would carry them along. The
    // loop runs over a copy, because `setParent` changes the list of children.
    for (Object* earlierShot : std::vector(gun.firePoint->children())) earlierShot->setParent({});
    gun.firePoint->setPose({aim.at(obstacle ? obstacle->distance - kShotRadius : kShotStart), view.rotation()});
    gun.Disparo();
}

// Needs `kit.camera`, and must run before the controls are built, since they wire their buttons to
// `kit.gun`.
void addGunMechanism(PlayerKit& kit) {
    Object& rig = kit.camera->object();
    // Only the glow and the sound come from here. Shots start at the fire point.
    Object& muzzle = rig.addChild("Muzzle", {0.09f, -0.18f, 0.83f});
    muzzle.setLayer(layers::ExamineObject);

    auto& gun = muzzle.add<Disparando>();
    gun.dispPartis =
        muzzle.add<ParticleEmitter>(ParticleStyle{.rate = 14,
                                                  .lifetime = 0.35f,
                                                  .radius = 0.02f,
                                                  .attached = true,
                                                  .size = 0.05f,
                                                  .colors = {kCharge.withAlpha(0), kCharge, kCharge.withAlpha(0)}});
    // The glow stays off until something plays it.
    gun.dispPartis->playOnEnable = false;
    gun.miAudio = muzzle.add<AudioSource>();
    gun.miAudio->clip = "GunShot";
    gun.miAudio->spatialBlend = 0;
    gun.eVFXs = {"Shot", buildShot, "Bullet"};
    // Shots are its children, so it stands apart from the camera, or they would swing round with the view.
    gun.firePoint = createObject("FirePoint");
    gun.Shake = rig.add<RecoilShake>();
    gun.camControl = kit.camera;
    kit.gun = gun;
}

}  // namespace vant
