#include "scenes/office/base/base_story.h"

#include "flow/level/GestorHaldoracion.h"
#include "platform/audio.h"
#include "scenes/kit/stage/hints.h"

namespace vant {

namespace {

void addNotes(const Office& office) {
    for (const std::string name : {"meeting", "teleport", "weapon", "base", "workshop", "bunks"}) {
        addNote("Base/note/" + name, office.at("note." + name));
    }
    addNote("Base/note/briefing", office.at("note.briefing"), NoteLook::Pinned);
}

/// A guide line cannot follow the player through the teleport, so they all lead to places in the office.
void addHints(const Office& office) {
    const std::pair<std::string, const char*> targets[] = {
        {"meeting", "meeting"},       {"teleport", "teleport.office"},      {"bombPlace", "bomb-place"},
        {"weapon", "weapon-machine"}, {"hiddenPart", "item.weapon-part.3"}, {"frontDoor", "exit-block"}};
    for (const auto& [name, marker] : targets)
        addHint(office.stage, "Base/hint/" + name, office.level.objectAt(marker));
}

void addAmbience(const Office& office) {
    const std::pair<const char*, const char*> sounds[] = {{"base-hall", "AmbientPlant"},
                                                          {"base-reactor", "AmbientElectric"},
                                                          {"base-cells", "AmbientDrips"},
                                                          {"base-meeting", "AmbientServers"}};
    for (const auto& [room, group] : sounds) {
        createObject("Ambience", office.level.roomBounds(room).center()).add<AmbientSound>().group = group;
    }
}

}  // namespace

void addBaseStory(Office& office) {
    BaseStory story{.office = office,
                    .stage = office.stage,
                    .hooks = createObject("Base").add<GestorHaldoracion>(),
                    .hero = addActor("HeroDouble", Character::Intern),
                    .envoy = addActor("EnvoyDouble", Character::FactionMember),
                    .boss = addActor("BossStandIn", Character::OfficeBoss),
                    .lord = addActor("LordDouble", Character::Lord),
                    .overlook = addOverlook()};
    addTeleportTrips(story);
    addMeeting(story);
    addGarrison(story);
    addEnvoy(story);
    addWeaponQuest(story);
    addLordEnding(story);
    addDynamite(story);
    addAmbience(office);
    if (!office.isStory()) return;

    addBombQuest(story);
    addBombEndings(story);
    addVictory(story);
    addNotes(office);
    addHints(office);
}

}  // namespace vant
