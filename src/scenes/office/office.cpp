/*
 * Builds the whole office level: it loads the plan, creates the stage and passes one Office object
 * through the functions that furnish it. They communicate through that object, so their order
 * matters. addVirusQuest, for example, looks up the "server" door, and the secretary mission needs
 * the workers and the secretary.
 */
#include "scenes/office/office.h"

#include "common/layers.h"
#include "platform/renderer/lighting.h"
#include "player/core/TarnCore.h"
#include "scenes/kit/stage/cutscenes.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

void addTeleportPoints(const Office& office) {
    // The core is given its standing points straight after the stage is made, from markers alone,
    // so this step depends on none of the furnishing below.
    TarnCore& core = *office.stage.player.core;
    core.puntPasillo = addStandingPoint("Corridor", office.at("corridor"));
    core.puntOutPasillo = addStandingPoint("CorridorExit", office.at("corridor-exit"));
    core.puntMeet = addStandingPoint("Meeting", office.at("after-short-cut"));
}

}  // namespace

void buildOffice() {
    Level& level = loadLevel("office", {.floors = {layers::Suelo}});
    haze() = {.enabled = true, .start = 6, .end = 60};
    Office office{{level, addStage({.player = {.start = level.marker("start").pose()}, .kind = LevelKind::Office})}};
    addTeleportPoints(office);

    addDoors(office);
    addHidingPlaces(office);
    addLooseThings(office);
    addLightBeams(office);
    addWorkers(office);
    addBoss(office);
    addKeepsakes(office);
    addAmbience(office);
    addScares(office);
    addSpirals(office);
    addShutters(office);

    // In the order of the story, which is also that of the hints panel.
    addStoryNotes(office);
    addCoffeeQuest(office);
    addGuardQuest(office);
    addSafeQuest(office);
    addSecretaryQuest(office);
    addVirusQuest(office);
    addLiberation(office);
    addAlarm(office);
    addShortCut(office);
    addCarPark(office);
    addBaseStory(office);

    addIntro(office);
    addDeathCutscene(office.stage, Character::OfficeBoss);
    // Stays at the end, since a mission switches off workers and a door that the calls above have
    // set up.
    addMissions(office);
}

}  // namespace vant
