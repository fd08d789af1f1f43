/*
 * Builds the things that fire changes: burnable props, a van that explodes, a paper balloon,
 * blocks of ice and snowmen. The burnable ones share makeBurnable, whose settings each builder
 * then adjusts, and two of them add what happens once they have burnt up. showThawing is
 * different: it works on a block that already stands in the level and takes its measurements from
 * that block's collider.
 */
#include "scenes/kit/puzzles/burnables.h"

#include "platform/animation.h"
#include "platform/materials.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/physics/body.h"
#include "puzzles/christmas/CarExploder.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/figures/ornaments.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/puzzles/vehicle_models.h"

namespace vant {
namespace {

// The flame hits once a frame, so these come to a second or two, and to twice that for the van.
constexpr float kKindlingBurnSpeed = 0.1f;
constexpr float kVanBurnSpeed = 0.05f;
/// Light enough for the blast to throw it a metre or two.
constexpr float kVanMass = 55;
// Shared by the spreading puddle and the steam, so that both finish together.
constexpr float kThawSeconds = 3;

// The size is captured by copy because the template is built later, each time that a fire starts.
// Smoke begins one size above the flames, so a larger blaze smokes from higher up.
Template blaze(float size) {
    return {"Blaze", [size](Object& fire) {
                addEffect(fire, Effect::Fire, {}, size);
                addEffect(fire, Effect::Smoke, kUp * size, size);
                fire.add<AmbientSound>().group = "AmbientFire";
            }};
}

// Puts the layer and the component on the object that carries the renderer. The settings are those
// of something that burns away; a builder that wants others changes them afterwards.
BurnableObject& makeBurnable(MeshRenderer& look, float speed, float blazeSize) {
    Object& object = look.object();
    object.setLayer(kBurnableLayer);
    auto& burnable = object.add<BurnableObject>();
    burnable._renderer = look;
    burnable.burnSpeed = speed;
    burnable.canDestroy = true;
    burnable.canShake = false;
    burnable.smokeParticlesTemplate = blaze(blazeSize);
    return burnable;
}

Shapes iceModel(Vec3 size) {
    Shapes ice;
    ice.paint(0xd8f0ff).taperedBox(kUp * (size.y / 2), size, Vec2(size.x, size.z) * 0.92f, 0.12f);
    ice.faceted().sides(5);
    // One pair of spikes for each 0.45 of width, but at least two pairs. A block 2 wide gets
    // int(4.44) = 4, at -0.75, -0.25, 0.25 and 0.75.
    const int count = std::max(2, int(size.x / 0.45f));
    for (int i = 0; i < count; ++i) {
        const float x = size.x * ((float(i) + 0.5f) / float(count) - 0.5f);
        for (const float side : {-1.0f, 1.0f}) {
            // Uneven but repeatable, so equal sizes give equal models. The remainder runs from 0
            // to 4, which makes spikes 0.25 to 0.69 of the block's height; the first pair takes 0
            // and 2, for 0.25 and 0.47.
            const float height = size.y * (0.25f + 0.11f * float((i * 7 + int(side) + 1) % 5));
            ice.cone({{x, height / 2, side * size.z / 2}, {side * 6, 50 * float(i), 0}}, 0.26f, height);
        }
    }
    return ice;
}

}  // namespace

BurnableObject& addBurnable(std::string name, const Placement& at, const Shapes& model, const std::string& material) {
    const Wiring wiring;
    Object& object = placeObject(std::move(name), at);
    const Vec3 size = model.bounds().size();
    // The height is the top of the model, not its full extent, so anything modelled below the
    // floor does not raise the bulk.
    addBulk(object, {size.x, model.bounds().max.y, size.z});
    BurnableObject& burnable = makeBurnable(showModel(object, model, material), kKindlingBurnSpeed, 0.7f);
    // Opens the place to navigation again and leaves a scorch mark half as wide again as the prop,
    // just above the floor so that the two do not flicker.
    burnable.burntUp.add([object = Ref(object), size] {
        object->get<NavObstacle>()->enabled = false;
        showModel(object->addChild("Ashes", kUp * 0.012f, euler(90, 0, 0)), Shapes().quad({}, Vec2(size.x * 1.5f)),
                  "scorch");
    });
    return burnable;
}

BurnableObject& addExplodingVan(const Placement& at, uint32_t color) {
    const Wiring wiring;
    Object& van = placeObject("Van", at);
    addBulk(van, kVanSize);
    van.add<Body>(true).mass = kVanMass;
    van.add<CarExploder>().explosionPoint = van.addChild("Tank", {0.1f, 0.4f, -0.35f});
    BurnableObject& burnable = makeBurnable(showModel(van, vanModel(color)), kVanBurnSpeed, 1.5f);
    // The wreck stays after burning, so the blast has something to throw.
    burnable.canDestroy = false;
    burnable.canShake = burnable.itsCar = true;
    burnable.smokeSpawnPoint = van.addChild("Bonnet", {0, 0.8f, 0.8f});
    // Hidden is among the layers that the player's interaction mask leaves out, so the wreck
    // cannot block his reach.
    burnable.burntUp.add([van = Ref(van)] {
        instantiate(effectTemplate(Effect::Explosion), van->position() + kUp, {});
        audio::playAt("Explosion", van);
        // It may come down on something that he needs, and he has to be able to reach that.
        van->setLayer(layers::Hidden);
    });
    return burnable;
}

BurnableObject& addPaperBalloon(Vec3 at) {
    const Wiring wiring;
    Shapes star;
    star.faceted().sides(4);
    for (int ray = 0; ray < 5; ++ray) {
        // Five rays, 72 degrees apart. Each cone is 0.64 long and centred 0.32 out, so its base is
        // at the middle of the star.
        const Quat turn = euler(0, 0, 72 * float(ray));
        star.glow(ray % 2 ? 0xffc860 : 0xf0a840).cone(Pose{turn * kUp * 0.32f, turn}, 0.24f, 0.64f);
    }
    // The mooring keeps the place in the level while the clip moves the balloon below it.
    Object& balloon = createObject("BalloonMooring", at).addChild("Balloon");
    balloon.tag = "Volador";
    balloon.add<Body>(true);
    balloon.add<BoxCollider>(Vec3(1.1f, 1.1f, 0.5f));
    auto& drift = balloon.add<ClipPlayer>();
    // Loops without a jump: the bobbing takes 4 s, so 12 s hold three whole waves, and 30 degrees
    // a second make exactly one turn.
    drift.add(Clip("Drift", 12)
                  .looping()
                  .move("", [](float time) { return kUp * (0.2f * std::sin(kPi * time / 2)); })
                  .turn("", [](float time) { return Vec3(0, 30 * time, 0); }));
    drift.playOnEnable = true;
    BurnableObject& burnable = makeBurnable(showModel(balloon, star), kKindlingBurnSpeed, 0.3f);
    // Replaces the blaze set by makeBurnable with a small burst.
    burnable.smokeParticlesTemplate = effectTemplate(Effect::Explosion, 0.25f);
    return burnable;
}

Object& addIceBlock(std::string name, const Placement& at, Vec3 size) {
    const Wiring wiring;
    Object& block = placeObject(std::move(name), at);
    block.tag = "Ice";
    // showThawing later reads the size back from this box.
    addBulk(block, size);
    const MaterialPtr ice = namedMaterial("ice", colors::white.withAlpha(0.8f));
    ice->blend = Material::Blend::Transparent;
    ice->setEmission(Color::hex(0x10283c));
    block.add<MeshRenderer>(iceModel(size).mesh(), ice);
    return block;
}

// The ice must still exist and have its BoxCollider when this is called. The puddle is an object
// of its own, so it does not depend on the block afterwards.
void showThawing(Ref<Object> ice) {
    const Vec3 size = ice->get<BoxCollider>()->size();
    Object& puddle = placeObject("Puddle", ice->pose());
    Object& water = puddle.addChild("Water", kUp * 0.012f, euler(90, 0, 0));
    showModel(water, Shapes().paint(0x50708c).quad({}, {size.x + 0.6f, size.z + 1.4f}), "puddle");
    // Grows from a fifth of its size to the whole, which reaches 0.3 past the block at each side
    // and 0.7 at front and back.
    puddle.add<ClipPlayer>()
        .add(Clip("Spread", kThawSeconds).scale("Water", Clip::Keys{{0, Vec3(0.2f)}, {kThawSeconds, Vec3(1)}}))
        .play();

    ParticleEmitter& steam = addEffect(puddle, Effect::Steam, kUp * 0.3f, 1.6f);
    steam.style.box = {size.x, size.y / 2, size.z};
    // Stops the emitter when the puddle has finished spreading.
    steam.callLater("stop", kThawSeconds, &ParticleEmitter::stop);
    audio::playAt("Melt", puddle);
}

Object& addLivingSnowman(const Placement& at, int number) {
    const Wiring wiring;
    Object& snowman = placeObject("Snowman", at);
    snowman.tag = "snowman";
    addSnowman(snowman, number);
    // The same bulk whatever the number, so a snowman of another size would need its own.
    addBulk(snowman, {0.75f, 1.7f, 0.75f});
    return snowman;
}

}  // namespace vant
