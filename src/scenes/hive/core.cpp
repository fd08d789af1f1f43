// Behind the second gate: fuel, cables, cameras, the box machine and the machine that ends the level.

#include "puzzles/effects/RotateCamera.h"
#include "puzzles/hive/TiraCajas.h"
#include "scenes/hive/hive_scene.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/power.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

// The colour is part of the marker names: "green" reads "panel.green" for the start and the
// "cable-green" family for the corners. The corners keep the order in which the level returns
// them, and that order is the path of the cable.
CableRun runOf(const Hive& hive, const std::string& color) {
    CableRun run{hive.at("panel." + color), {}};
    for (const Placement& corner : hive.allAt("cable-" + color)) run.corners.push_back(corner.position);
    return run;
}

Cutscene camerasOffScript(const Hive& hive) {
    // Goes through hive.cables to the rotating camera's head, so the power puzzle must have been
    // built and stored first.
    const Ref<Object> head = hive.cables->mRotCaM->camTransform;
    // Attached to the head itself, so the sparks follow it wherever it has turned. They stay
    // inactive until 1.4 and last until 4.5, which is 0.3 beyond the cut to the wide shot at 4.2.
    Object& sparks = addEffect(*head, Effect::Sparks, {0, 0, 0.1f}, 0.6f).object();
    sparks.setActive(false);
    Cutscene script(8.5f);
    script
        .shot(0, {.from = hive.by("camera.1", {1, -0.7f, 1.5f}),
                  .to = hive.by("camera.1", {0.6f, -0.4f, 1.1f}),
                  .lookAt = head,
                  .fieldOfView = 40})
        .showDuring(1.4f, 4.5f, sparks)
        .sound(1.5f, "PowerDown")
        .sound(2.2f, "Sparks")
        .shot(4.2f, {.from = hive.by("camera.1", {3, -1.2f, 4}),
                     .to = hive.by("camera.1", {0, -1.2f, 3.6f}),
                     .lookAt = hive.by("camera.2", {0, -1, 2}),
                     .fieldOfView = 55});
    return script;
}

Cutscene warehouseScript(const Hive& hive) {
    const auto by = [&](float x, float y, float z) { return hive.by("box-machine", {x, y, z}); };
    Cutscene script(10);
    // Positions are relative to the box machine, so the scene moves with its marker. The second
    // shot starts at 5 and pans across the machine from x = 1.6 to -0.6, in step with the second
    // subtitle at 5.1.
    script.shot(0, {.from = by(-1.5f, 3.4f, 7), .to = by(0.6f, 2, 4.2f), .lookAt = by(0, 1.4f, 0), .fieldOfView = 55})
        .sound(1.2f, "MachineWork")
        .shot(5, {.from = by(2.4f, 1.7f, 1.9f),
                  .to = by(-0.7f, 1.8f, 2.1f),
                  .lookAt = by(1.6f, 1.1f, 0),
                  .panTo = by(-0.6f, 1.2f, 0.4f)});
    return script;
}

}  // namespace

// Builds the power puzzle first, because the tips, the camera cutscene and the box machine all
// connect to the GestorCables it returns.
void addCore(Hive& hive) {
    const LevelStage& stage = hive.stage;
    GestorCables& cables = addPowerPuzzle(stage, {.green = runOf(hive, "green"),
                                                  .yellow = runOf(hive, "yellow"),
                                                  .orange = runOf(hive, "orange"),
                                                  .machine = hive.at("machine"),
                                                  .clue = hive.at("clue"),
                                                  .cameras = {hive.at("camera.1"), hive.at("camera.2")}});
    // Must come before camerasOffScript, which looks up the camera head through this field.
    hive.cables = cables;
    addTips(stage, cables, {"Hive/tip1", "Hive/tip2", "Hive/tip3", "Hive/tip4"}, hive.allAt("tip"));
    addCutscene(stage, cutsceneCodes::CamerasOff, camerasOffScript(hive),
                {.subtitles = {{0.5f, ""}, {4.3f, "Hive/camerasOff"}}});
    hive.hintAfter(cutsceneCodes::CamerasOff, "Kestrel/camOffOk");

    addFuelCans(hive.allAt("can"));
    // The wrench and the battery are handed to hive.reveal once created, while the fuel cans above
    // are simply placed.
    hive.reveal(addWrench(hive.at("item.wrench")).object());
    hive.reveal(addEmptyBattery(hive.at("item.battery")).object());

    // Gives the power puzzle its box machine, so the puzzle has to exist before this line.
    cables.mCajas = addBoxMachine(hive.at("box-machine"));
    addCutscene(stage, &GesTimeLine::Bodega, warehouseScript(hive),
                {.subtitles = {{1.4f, "Hive/warehouse1"}, {5.1f, "Hive/warehouse2"}}});
    // The cutscene is stored through the Bodega member but requested by the Warehouse code, so the
    // two have to keep meaning the same cutscene. Renaming or moving one means checking the other.
    hive.onReaching("zone.warehouse").add(stage.cinema, &GesTimeLine::PonCinematica, cutsceneCodes::Warehouse);
}

}  // namespace vant
