/*
 * Makes a security camera that sweeps a red beam over the floor and catches a player who steps
 * into it. The beam and its trigger hang under one levelled child of the camera's head, so they
 * turn together. Being caught points the camera at the player, sounds an alarm and starts a short
 * cutscene; GestorCables keeps the trigger.
 */
#include "flow/cutscenes/ForceLookMe.h"
#include "flow/cutscenes/GestorCutScn.h"
#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"
#include "puzzles/effects/RotateCamera.h"
#include "scenes/kit/puzzles/decor.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/puzzles/power_parts.h"

namespace vant {
namespace {

constexpr float kSweep = 50;
constexpr float kGazeSeconds = 2;
/// The middle of the watched patch of floor, from the camera.
constexpr Vec3 kPatch{0, -2.97f, 3.3f};
constexpr float kPatchRadius = 1.25f;

Object& addBeam(Object& level) {
    constexpr int kSides = 18;
    const Color red = Color::hex(0xff2818);
    // Point 18 is a full turn and falls on point 0, so rim(i + 1) closes the cone without wrapping
    // the index.
    const auto rim = [](int i) { return kPatch + euler(0, 360.0f * float(i) / kSides, 0) * kForward * kPatchRadius; };
    Shapes beam;
    for (int i = 0; i < kSides; ++i) beam.paint(red.withAlpha(0.1f)).polygon({{0, -0.05f, 0.18f}, rim(i), rim(i + 1)});
    beam.sides(kSides).paint(red.withAlpha(0.3f)).disc({kPatch, {90, 0, 0}}, kPatchRadius);
    const MaterialPtr light = makeUnlitMaterial(colors::white, {}, Material::Blend::Additive);
    // The player can stand inside the cone, where its faces are seen from behind.
    light->doubleSided = true;
    return level.addChild("Beam").add<MeshRenderer>(beam.mesh(), light).object();
}

}  // namespace

RotateCamera& addWatchCamera(const LevelStage& stage, GestorCables& cables, const Placement& at) {
    RotateCamera& camera = addSecurityCamera(at, kSweep, cables.camEmis);
    Object& head = *camera.camTransform;
    auto& gaze = head.add<ForceLookMe>();
    // It turns with the head, and undoes the head's pitch.
    Object& level = head.addChild("Level", {}, inverse(head.localRotation()));
    Object& beam = addBeam(level);

    // With the player's own width, the box catches him about where he steps on the patch.
    TarnEventTrigger& watch =
        addTrigger(kPatch + kUp, {1.35f * kPatchRadius, 2, 1.35f * kPatchRadius}, {.once = false});
    watch.object().name = "CameraBeam";
    // The trigger's place was given relative to the camera, as the beam's was, so it needs the
    // same parent.
    watch.object().attachTo(level);
    // The beam is visible just while the trigger is armed, so what the player sees matches what
    // can catch him.
    watch.ArmEvent.add(beam, &Object::setActive, true);
    watch.DisarmEvent.add(beam, &Object::setActive, false);
    watch.ActivationEvent.add(camera, [&camera, &gaze, game = stage.game] {
        // The trigger can fire repeatedly, and this keeps it from starting a cutscene over
        // another.
        if (game->mGCut->cutsceneHasPlayed || game->enCinematica) return;
        camera.LookAtPlayer();
        audio::playAt("AlarmShort", camera.object());
        game->IniciCutScn();
        game->SacaTexto("Cables/filmed");
        game->mGCut->startMyCutscene(gaze, kGazeSeconds);
    });
    cables.trigerCams.emplace_back(watch);
    return camera;
}

}  // namespace vant
