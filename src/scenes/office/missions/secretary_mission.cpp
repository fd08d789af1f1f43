/*
 * Turns the finished office into the stage of the secretary mission, by filling the fields of
 * GestorMision and hooking its methods to triggers. The workers, the doors, the secretary and the
 * director's boss must exist beforehand, since they are altered here. addSecretaryRound yields the
 * man at the kiss point, whom addSecretaryMission passes on to the cutscenes, so it has to run
 * before them.
 */
#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "scenes/kit/enemies/secretary.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/missions.h"
#include "scenes/kit/stage/hints.h"
#include "scenes/office/missions/missions.h"

namespace vant {
namespace {

constexpr float kBossPacing = 2.5f;
constexpr float kBossWait = 1.5f;
constexpr float kHintDelay = 0.1f;
constexpr float kLaterSmacks[] = {2, 2.9f, 3.8f};

// The first kWorkersToAnnoy workers get a computer that can be tampered with; the rest are
// switched off together with their spirals.
void addWorkersToAnnoy(const Office& office, GestorMision& missions) {
    for (size_t i = 0; i < office.workers.size(); ++i) {
        const OfficeWorker& worker = office.workers[i];
        if (i >= kWorkersToAnnoy) {
            worker.root->setActive(false);
            worker.spiral->setActive(false);
            continue;
        }
        const Annoyance annoyance =
            makeAnnoyable(*worker.root, *worker.spiral, office.at(worker.desk + ".computer", {-0.02f, 0, 0.08f}));
        missions.ordenadores.emplace_back(annoyance.powerSwitch);
        // Filled in step with `ordenadores`, so that one index means the same worker in both
        // lists.
        missions.workers.push_back(worker.figure.animator);
    }
    addHint(office.stage, "Missions/hint/workers", office.workers.front().root);
}

void addThingsToThrowAtThem(const Office& office) {
    // Alternates along the desks, beginning with paper: five desks get three balls and two cans.
    bool isCan = false;
    for (const Marker& desk : office.level.markers("desk")) {
        addThrowable(isCan ? Throwable::Can : Throwable::PaperBall, office.at(desk.name + ".top"));
        isCan = !isCan;
    }
}

/// The meter appears when he enters either half of the open-plan floor.
void addMeterZones(const Office& office, GestorMision& missions) {
    const Bounds floor = office.level.roomBounds("open-plan");
    // Half the width, but the full height and depth. On a floor 20 wide the zones are 10 wide and
    // centred 5 to either side of the middle, so they meet there without overlapping.
    const Vec3 half = floor.size() * Vec3(0.5f, 1, 1);
    const auto addHalf = [&](Vec3 side) {
        TarnEventTrigger& zone = addTrigger(floor.center() + side * (half.x / 2), half);
        zone.ActivationEvent.add(missions, &GestorMision::SliderOK);
        // Whichever half he enters switches off both, so that crossing into the other does not
        // call SliderOK again.
        zone.ActivationEvent.add(missions, [&missions] {
            missions.actSlider1->setActive(false);
            missions.actSlider2->setActive(false);
        });
        zone.object().setActive(false);
        return Ref(zone.object());
    };
    missions.actSlider1 = addHalf(kLeft);
    missions.actSlider2 = addHalf(kRight);
}

/// She starts at the scene of the commotion and then draws her stops at random. Gives the man who waits for her.
Object& addSecretaryRound(const Office& office, GestorMision& missions) {
    Object& kiss = addWayPoint(office.at("kiss"), 1, GestorIA::kKissEvent);
    // The kiss point is shared: the same object is a stop of her round, the target of the hint and
    // the place of the sweetheart.
    missions.wayPointList = {addWayPoint(office.at("secretary-stop.floor"), 1),
                             addWayPoint(office.at("secretary-stop.corridor")), kiss};
    addHint(office.stage, "Missions/hint/copyRoom", kiss);
    // The worker's own hint writes over this one in the same frame.
    missions.secretaryLeft.add(office.stage.game, &GameGestor::SacaTextoConDelay, "mMision2d", kHintDelay);
    // The kiss counts from the first smack that he sees, so there are several, and no door to swing shut behind her.
    Animator::State& kissing = office.secretary->object().get<Animator>()->state("kiss");
    for (const float smack : kLaterSmacks) kissing.at(smack, "kiss");
    office.doors.at("copies").root.setActive(false);
    return addSweetheart(office.stage, kiss).animator->object();
}

void keepBossInHisOffice(const Office& office) {
    // Replaces whatever round the boss had with two stops, 5 metres apart, on either side of his
    // marker.
    office.stage.director->Boss->wayPointList = {addWayPoint(office.at("boss", kLeft * kBossPacing), kBossWait),
                                                 addWayPoint(office.at("boss", kRight * kBossPacing), kBossWait)};
}

}  // namespace

void addSecretaryMission(Office& office) {
    GestorMision& missions = *office.stage.missions;
    missions.papelMolesta = addNote("Missions/note/secretary", office.at("note.start")).object();
    missions.papelMolesta->setActive(false);
    keepBossInHisOffice(office);
    addWorkersToAnnoy(office, missions);
    addThingsToThrowAtThem(office);
    addMeterZones(office, missions);
    Object& sweetheart = addSecretaryRound(office, missions);
    addPrints(office);
    addSecretaryCutscenes(office, sweetheart);
}

}  // namespace vant
