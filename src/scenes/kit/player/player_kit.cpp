/*
 * Assembles the player of a level from his body, camera rig, interaction manager and the steps
 * declared in player_parts.h. One PlayerKit is handed from step to step; each reads what earlier
 * ones stored and adds its own references. The camera therefore needs the body first, and
 * interaction needs both. Between frames, SteadyEyes turns the body's stepped movement into a
 * smooth point for the camera to follow.
 */
#include "scenes/kit/player/player_kit.h"

#include "common/layers.h"
#include "common/tags.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/world.h"
#include "player/camera/CamController.h"
#include "player/camera/CameraShake.h"
#include "player/camera/FastMobileBloom.h"
#include "player/camera/Hypnosis.h"
#include "player/core/PlayerStart.h"
#include "player/core/Salud.h"
#include "player/core/TarnCore.h"
#include "player/core/TarnEventSystem.h"
#include "player/core/TarniPlayer.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/inventory/InventoryManagerScript.h"
#include "scenes/kit/player/player_parts.h"

namespace vant {
namespace {

constexpr float kBodyRadius = 0.3f;
constexpr float kBodyHeight = 1.8f;
// Keeps the bottom of the body just off the floor when he is placed.
constexpr float kFloorClearance = 0.02f;

// Shared by the movement's mask, the floor mask and, with PutBackObject added, the put-back mask.
// A layer added here reaches all three.
constexpr LayerMask kScenery =
    LayerMask::of({layers::Default, layers::Suelo, layers::Prop, layers::QuietSurface, layers::SecondQuietSurface});
// Used inverted, so a layer that is not listed here can be hit by interaction.
constexpr LayerMask kOutOfSight =
    LayerMask::of({layers::Hidden, layers::Interface, layers::ExamineObject, layers::PutBackObject, layers::Player,
                   layers::Driver, layers::GuideMarker, layers::ItemHint});

/// The point that the camera follows. He moves in physics steps, which do not keep time with the frames, so it trails
/// his eyes by whatever makes the view glide.
class SteadyEyes : public Component {
public:
    explicit SteadyEyes(ControlPlayer& movement) : movement_(movement) {}

private:
    void onLateFrame() override {
        // When he is not being stepped, the velocity counts as zero and the point sits exactly on
        // his eyes.
        const bool isStepping = movement_->enabled && !movement_->playerFrozen && !movement_->playerDocked;
        const Vec3 velocity = isStepping ? movement_->m_CharacterController->velocity() : Vec3(0);
        // Right after a step the lag is a whole step, and it shrinks to nothing as the next one
        // falls due. With a step of 0.02 s, 0.005 s not yet simulated and a speed of 3 m/s, the
        // point is 0.015 * 3 = 0.045 m behind his eyes.
        const float lag = kPhysicsStepSeconds - world().unsimulatedSeconds();
        object().setPosition(movement_->misOjos->position() - velocity * lag);
    }

    Ref<ControlPlayer> movement_;
};

void keepLayersApart() {
    // What he holds sets off no zone, and what he throws does not hit him or trip him.
    for (const int layer : {layers::Hidden, layers::Player}) setLayersTouch(layers::ExamineObject, layer, false);
    for (const int layer : {layers::PickupObject, layers::Weapon}) setLayersTouch(layers::Player, layer, false);
}

// The start is the middle of his body, not his feet; addStandingPoint has already raised it.
void addBody(PlayerKit& kit, const Pose& start, const PlayerOptions& options) {
    Object& player = createObject("ControlPlayer", start.position, start.rotation);
    player.tag = tags::Player;
    player.setLayer(layers::Player);
    player.add<CharacterController>(kBodyRadius, kBodyHeight);
    auto& tick = player.add<AudioSource>();
    tick.clip = "Tick";
    // Not spatial, so the tick sounds the same wherever he is.
    tick.spatialBlend = 0;

    auto& movement = player.add<ControlPlayer>();
    // SteadyEyes reads this child every late frame. It is a different object from the "SteadyEyes"
    // child that the camera follows.
    movement.misOjos = player.addChild("Eyes");
    movement.misPies = player.addChild("Feet");
    movement.layermask = kScenery;
    movement.enableMovementSounds = true;
    movement.walkSound = options.footsteps;
    movement.latidos = "Heartbeat";
    player.add<TarniPlayer>().piesPlayer = movement.misPies;

    kit.player = player;
    kit.movement = movement;
    kit.health = player.add<Salud>();
}

// Called twice for one rig, which gives the camera controller two separate shakes. Both start
// disabled, so neither acts until something enables it.
CameraShake& addShake(Object& rig, ControlPlayer& movement) {
    auto& shake = rig.add<CameraShake>();
    shake.camTransform = rig;
    shake.playerControl = movement;
    shake.enabled = false;
    return shake;
}

void addCamera(PlayerKit& kit) {
    // The offset only gives the first pose, from which the rig starts too; after that, SteadyEyes
    // sets the position itself.
    Object& eyes = kit.player->addChild("SteadyEyes", kit.movement->eyePositionStanding);
    eyes.add<SteadyEyes>(*kit.movement);

    // The rig is an object of its own, not a child of the player, so turning him does not turn the
    // view by itself. See turnView in view.h.
    Object& rig = createObject("MainCamera", eyes.position(), eyes.rotation());
    auto& view = rig.add<Camera>();
    view.isMain = true;
    view.nearClip = 0.05f;
    // The main camera leaves out the one layer that the pickup camera draws, so that a held object
    // is not drawn twice.
    view.layers = LayerMask::allBut({layers::ExamineObject});
    rig.add<AudioListener>();
    auto& bloom = rig.add<FastMobileBloom>();
    bloom.fastBloomMaterial = makeBloomMaterial();
    bloom.threshold = 0.5f;
    bloom.intensity = 1.5f;
    bloom.blurSize = 1.7f;

    // What he holds is drawn last, so that it never sinks into a wall.
    auto& pickupCamera = rig.addChild("PickupCamera").add<Camera>();
    pickupCamera.nearClip = 0.02f;
    pickupCamera.farClip = 5;
    pickupCamera.depth = 1;
    // Keeps the picture already drawn and clears only the depth, without which walls nearer than
    // the held object would still cover it.
    pickupCamera.clear = Camera::Clear::DepthOnly;
    pickupCamera.layers = LayerMask::of({layers::ExamineObject});

    auto& camera = rig.add<CamController>();
    camera.player = kit.player;
    camera.eyesPosition = eyes;
    camera.camTransform = rig;
    camera.miCam = view;
    camera.Shake = addShake(rig, *kit.movement);
    camera.mShake = addShake(rig, *kit.movement);
    // Called once the references above are set, so that the controller starts from the rig's
    // present rotation.
    camera.UpdateCameraToCurrentRotation();
    rig.add<Hypnosis>();

    kit.camera = camera;
    kit.view = view;
    kit.pickupCamera = pickupCamera;
}

void addInteraction(PlayerKit& kit) {
    Object& rig = kit.camera->object();
    Object& object = createObject("InteractionManager");
    object.add<InventoryManagerScript>();
    auto& interaction = object.add<InteractionManagerScript>();
    interaction.thePlayer = kit.player;
    interaction.interactionLayerMask = ~kOutOfSight;
    interaction.putbackLayerMask = kScenery | LayerMask::of({layers::PutBackObject});
    interaction.layerSuelo = kScenery;
    // No reach is longer, and a put-back spot must not be hidden by something usable far behind it.
    interaction.interactionRange = 4;
    // These three places hang on the camera rig and so move with the view, while the inventory
    // hangs on the player's body.
    interaction.interactionObjectPickupLocation = rig.addChild("Hand", {0.15f, -0.17f, 0.56f});
    interaction.interactionObjectExamineLocation = rig.addChild("Examine", {0, 0, 0.5f});
    interaction.interactionObjectTossLocation = rig.addChild("Toss", {0.05f, -0.18f, 0.5f});
    interaction.interactionInventoryLocation = kit.player->addChild("Inventory");
    kit.interaction = interaction;
}

}  // namespace

// On a floor at height 0 the point comes out at 1.8 / 2 + 0.02 = 0.92.
Object& addStandingPoint(std::string name, const Placement& onFloor) {
    return createObject(std::move(name), onFloor.position + kUp * (kBodyHeight / 2 + kFloorClearance),
                        onFloor.rotation);
}

PlayerKit addPlayer(const PlayerOptions& options) {
    // Lives until the function returns, by which time the last references have been set.
    const Wiring wiring;
    keepLayersApart();
    // One point serves three users: the body's first pose, PlayerStart and the core's puntoIni.
    Object& start = addStandingPoint("PlayerStart", options.start);
    start.add<PlayerStart>().posInicial = start.position();
    createObject("EventSystem").add<TarnEventSystem>();

    // They wake in this order: the input before the camera, and everything before the core.
    PlayerKit kit;
    addActionMap(kit);
    addBody(kit, start.pose(), options);
    addCamera(kit);
    addInteraction(kit);
    addGunMechanism(kit);
    addHud(kit);
    addGameMenu(kit);
    addControls(kit, options);

    kit.core = createObject("Core").add<TarnCore>();
    kit.core->player = kit.player;
    kit.core->puntoIni = start;
    return kit;
}

}  // namespace vant
