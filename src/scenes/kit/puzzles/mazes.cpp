/*
 * Builds the mazes, the floor spirals that catch the player, and a spiral for monitor screens.
 * addMazes fills one GestorLaberinto with two mazes, each having a starting point and an exit
 * trigger that reports back to it. addSpiralZone makes a trigger with a ControlSpiral, whose
 * `shownChanged` event tells the player's movement when the spiral shows; ReleaseUnseen handles
 * exits by a player who no longer has the Player tag. Both sides end the hold through
 * ControlPlayer's DetenSpiral.
 */
#include "scenes/kit/puzzles/mazes.h"

#include "common/layers.h"
#include "common/switching.h"
#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "platform/materials.h"
#include "platform/particles.h"
#include "platform/renderer/mesh.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"
#include "player/movement/ControlPlayer.h"
#include "puzzles/effects/RotateLoop.h"
#include "scenes/kit/player/player_kit.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

// Changes the material it is given, making it unlit, before handing it to the renderer. Callers
// set whatever else they need, such as blending, beforehand.
MeshRenderer& addTurningSpiral(Object& object, MeshPtr mesh, MaterialPtr material, int degreesPerSecond) {
    material->lit = false;
    object.add<RotateLoop>().rotateSpeed = degreesPerSecond;
    return object.add<MeshRenderer>(std::move(mesh), std::move(material));
}

Object& addFloorSpiral(Object& zone, float radius, float height, Color tint, int degreesPerSecond) {
    Object& disc = zone.addChild("Spiral", {0, height, 0}, euler(90, 0, 0));
    const MaterialPtr material = namedMaterial("spiral", tint);
    material->blend = Material::Blend::Additive;
    material->decal = true;
    return addTurningSpiral(disc, Shapes().sides(32).disc({}, radius).mesh(), material, degreesPerSecond).object();
}

// `places.root` must be set. The order of calls matters, since GestorLaberinto's `numLab` is used
// as an index into `Laberinto`: the first maze is 0 and the second is 1.
void addMaze(GestorLaberinto& mazes, const MazePlaces& places) {
    Object& maze = *places.root;
    maze.add<PosicionLab>().posInicio = addStandingPoint("MazeStart", places.start);
    mazes.Laberinto.push_back(maze);

    Object& doorway = placeObject("MazeDoorway", places.exit);
    // Doorway and exit trigger both become children of the root, so they are switched on and off
    // with their maze.
    doorway.setParent(maze);
    Shapes model;
    model.paint(paints::charcoal).mirrored([&] { model.box({0.58f, 1.1f, 0.06f}, {0.12f, 2.2f, 0.12f}, 0.01f); });
    model.box({0, 2.34f, 0.06f}, {1.28f, 0.28f, 0.12f}, 0.01f);
    model.glow(0xf2fff4).box({0, 1.1f, 0.02f}, {1.04f, 2.2f, 0.02f});
    showModel(doorway, model);
    addLettering(doorway, "Maze/exit", {0, 2.34f, 0.125f}, 0.17f, paints::green, {1.2f, 0.26f});
    addShine(doorway, {0, 1.5f, 0.7f}, 0xd8ffe4, 5, 1);

    // The box is 0.8 m deep about a point 0.4 m before the doorway, so it starts at the door's
    // plane and reaches into the maze. It can fire repeatedly, since the player may be sent here
    // again.
    auto& exit =
        addTrigger(Pose{doorway.pointToWorld({0, 1, 0.4f}), doorway.rotation()}, {1.1f, 2, 0.8f}, {.once = false});
    exit.object().name = "MazeExit";
    exit.object().setParent(maze);
    exit.ActivationEvent.add(mazes, &GestorLaberinto::ManejoFuera, true);
}

// Looked up at each call rather than kept. It is called only from handlers, while the game runs,
// and needs a live TarniPlayer that has a ControlPlayer.
ControlPlayer& playerMovement() { return *TarniPlayer::Instance->object().get<ControlPlayer>(); }

/// The zone overlooks a player who has used the eye or been caught on it, so this lets go of him when he leaves.
class ReleaseUnseen : public Component {
    void onTriggerExit(Collider& other) override {
        const ControlSpiral& zone = *object().get<ControlSpiral>();
        // A player is recognised by his component, not his tag, because the tag is what changes
        // while he is unseen. One who still has the Player tag is left to ControlSpiral.
        const bool isUnseen = other.object().get<TarniPlayer>() && other.object().tag != tags::Player;
        if (!isUnseen || !zone.spiral->isActive()) return;
        setAllActive({zone.spiral, zone.blockHipno}, false);
        // During an attack the pictures still go, but his movement is left alone.
        if (!GameGestor::Instance->EstadoAtaque()) playerMovement().DetenSpiral();
    }
};

}  // namespace

GestorLaberinto& addMazes(GameGestor& game, const MazePlaces& first, const MazePlaces& second) {
    const Wiring wiring;
    auto& mazes = createObject("Mazes").add<GestorLaberinto>();
    mazes.player = game.elPlayer;
    addMaze(mazes, first);
    addMaze(mazes, second);
    // `miCamara` is copied now, as `elPlayer` is above, so the game must have both before addMazes
    // is called.
    mazes.playerArrived.add(mazes, [&mazes, camera = game.miCamara] {
        playerMovement().DetenSpiral();
        // He would otherwise keep the way that he was facing, and mostly wake with his nose to a wall.
        camera->object().setRotation(mazes.Laberinto[mazes.numLab]->get<PosicionLab>()->posInicio->rotation());
        // Has to follow setRotation, as it works from the rotation that the camera has at that
        // moment.
        camera->UpdateCameraToCurrentRotation();
    });
    game.geslab = mazes;
    return mazes;
}

ControlSpiral& addSpiralZone(const Placement& at, float radius) {
    const Wiring wiring;
    Object& zone = placeObject("SpiralZone", at);
    zone.setLayer(layers::Hidden);
    // Smaller than the picture by the player's own width, so that it takes hold only once he stands on it.
    zone.add<CapsuleCollider>(radius * 0.7f, 2 + radius * 1.4f, kUp).setTrigger(true);
    addFloorSpiral(zone, radius, 0.012f, Color::hex(0x4a2478), 30);

    auto& control = zone.add<ControlSpiral>();
    // Lies 8 mm above the dim spiral, which is always there as a mark, and turns eight times as
    // fast: once in 1.5 seconds instead of 12.
    control.spiral = addFloorSpiral(zone, radius, 0.02f, Color::hex(paints::violet), 240);
    control.blockHipno = addShine(zone, {0, 0.6f, 0}, paints::violet, radius * 3, 1.2f).object();
    // He looks ahead, not at his feet, so the spiral also rises round him.
    const Color mote = Color::hex(paints::violet);
    control.blockHipno->add<ParticleEmitter>(ParticleStyle{.rate = 40,
                                                           .lifetime = {0.8f, 1.4f},
                                                           .box = {radius * 2.5f, 1, radius * 2.5f},
                                                           .aim = kUp,
                                                           .speed = {0.8f, 1.6f},
                                                           .flutter = 0.15f,
                                                           .shape = ParticleShape::Ring,
                                                           .size = {0.05f, 0.14f},
                                                           .growth = 2,
                                                           .colors = {mote.withAlpha(0), mote, mote.withAlpha(0)}});
    // Both start hidden; ReleaseUnseen takes an active `spiral` as the sign that there is
    // something to undo.
    control.spiral->setActive(false);
    control.blockHipno->setActive(false);
    control.shownChanged.add([](bool shown) { playerMovement().SacaEspiral(shown); });
    zone.add<ReleaseUnseen>();
    return control;
}

Object& addSpiralScreen(const Placement& at, Vec2 size) {
    const Wiring wiring;
    Object& screen = placeObject("SpiralScreen", at);
    const MeshPtr glass = Shapes().quad({{}, kToFront}, size).mesh();
    // Only the middle of the picture, so that the spiral stays round and its corners never turn into view.
    for (Vertex& corner : glass->vertices) corner.uv = Vec2(0.5f) + (corner.uv - Vec2(0.5f)) * size / length(size);
    // The vertices were edited after the mesh was made, so it has to be told.
    glass->markChanged();
    addTurningSpiral(screen, glass, namedMaterial("screen-spiral"), 120);
    return screen;
}

}  // namespace vant
