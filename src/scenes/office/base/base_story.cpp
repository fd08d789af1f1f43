/*
 * Builds the base half of the office's story out of parts that share one BaseStory record.
 * addBaseStory fills in the fields set up front, then passes the record along; some parts store
 * refs in it that later parts read, so the order of the calls is a rule. The record is a local and
 * ends with the function, so whatever must last belongs in objects and components. Missions stop
 * after the first five parts, and the story goes on to the rest, with the alarm's reach, the notes
 * and the hints.
 */
#include "scenes/office/base/base_story.h"

#include "flow/game/GameGestor.h"
#include "flow/level/GestorHaldoracion.h"
#include "platform/audio.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "player/core/TarniPlayer.h"
#include "player/ui/Blink.h"
#include "scenes/kit/stage/hints.h"

namespace vant {

namespace {

class ArrivalZone : public Component {
public:
    Event<> entered;

private:
    void onTriggerEnter(Collider& other) override {
        // The player is tested first, so another collider passing through does not spend the zone.
        // The exchange marks it spent before the event goes out.
        if (!other.object().get<TarniPlayer>() || std::exchange(isSpent_, true)) return;
        entered();
    }

    bool isSpent_ = false;
};

/// Keeps the office's siren and its red light out of the base and out of cutscenes.
class AlarmReach : public Component {
public:
    // The volume is read once, before onFrame first writes to it, so that the full level can be
    // given back after a mute.
    AlarmReach(GameGestor& game, float eastEdge) : game_(game), eastEdge_(eastEdge), volume_(game.Alarma->volume) {}

private:
    void onFrame() override {
        const bool reaches = !game_->enCinematica && game_->elPlayer->position().x < eastEdge_;
        game_->miLuz->object().getInParents<Canvas>()->enabled = reaches;
        // The cutscene in which it is switched off cancels it first, and lets the last wail be heard.
        game_->Alarma->volume = reaches || !game_->isCallPending("TocaAlarma") ? volume_ : 0;
    }

    Ref<GameGestor> game_;
    float eastEdge_;
    float volume_;
};

void addNotes(const Office& office) {
    for (const std::string name : {"meeting", "teleport", "base", "workshop", "bunks"}) {
        addNote("Base/note/" + name, office.at("note." + name));
    }
    for (const std::string name : {"weapon", "briefing"}) {
        addNote("Base/note/" + name, office.at("note." + name), NoteLook::Pinned);
    }
}

/// A guide line cannot follow the player through the teleport, so they all lead to places in the office.
void addHints(const Office& office) {
    // The first name completes the hint's key, the second is the level's marker: hiddenPart
    // becomes "Base/hint/hiddenPart" and leads to item.weapon-part.3.
    const std::pair<std::string, const char*> targets[] = {
        {"meeting", "meeting"},       {"teleport", "teleport.office"},      {"bombPlace", "bomb-place"},
        {"weapon", "weapon-machine"}, {"hiddenPart", "item.weapon-part.3"}, {"frontDoor", "exit-block"}};
    for (const auto& [name, marker] : targets)
        addHint(office.stage, "Base/hint/" + name, office.level.objectAt(marker));
}

}  // namespace

Event<>& whenPlayerEnters(const Placement& at, Vec3 size) { return addZone(at, size).add<ArrivalZone>().entered; }

void addBaseStory(Office& office) {
    BaseStory story{.office = office,
                    .stage = office.stage,
                    .hooks = createObject("Base").add<GestorHaldoracion>(),
                    .hero = addActor("HeroDouble", Character::Intern),
                    .envoy = addActor("EnvoyDouble", Character::FactionMember),
                    .boss = addActor("BossStandIn", Character::OfficeBoss),
                    .lord = addActor("LordDouble", Character::Lord),
                    .overlook = addOverlook()};
    addContainmentDoor(story);
    addTeleportTrips(story);
    addEnvoy(story);
    addLordDoor(story);
    addWeaponQuest(story);
    if (!office.isStory()) return;

    // addGarrison must precede addDynamite and addOffer, which use story.cyborg, and addOffer must
    // precede addBombQuest, whose cutscene hides story.escapeCard. addBombQuest in turn sets the
    // bomplaced that addBombEndings reads.
    addMeeting(story);
    addGarrison(story);
    addDynamite(story);
    addOffer(story);
    addBombQuest(story);
    addBombEndings(story);
    addLordEnding(story);
    addVictory(story);
    story.hooks.object().add<AlarmReach>(*office.stage.game, office.level.roomBounds("base-depot").min.x);
    addNotes(office);
    addHints(office);
}

}  // namespace vant
