// The second half of the story, from the end of the lockdown.

#include "playthrough/office_route.h"

#include "enemies/cyborg/CtrlRobot.h"
#include "flow/game/GameGestor.h"
#include "flow/level/GestorHaldoracion.h"
#include "platform/level.h"
#include "platform/navigation.h"
#include "player/camera/CamController.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/inventory/InventoryManagerScript.h"
#include "player/movement/ControlPlayer.h"

namespace vant {

using enum eInventoryItems;

CtrlRobot& OfficeRoute::cyborg() { return *GestorHaldoracion::Instance->Zyborg; }

// Runs as the onTheWay hook while he is in the base, and answers with one act at most: a look, the
// eye or a step aside. The next call judges the scene afresh.
void OfficeRoute::dodgeTheCyborg() {
    constexpr float kTooClose = 3, kStep = 1.5f;
    // The missions have none.
    if (!GestorHaldoracion::Instance->Zyborg) return;
    const Vec3 threat = cyborg().object().position();
    const ControlPlayer& body = *GameGestor::Instance->elPlayer->get<ControlPlayer>();
    // Nothing to do while it slips, while his eye recovers, or as long as it has not noticed him.
    if (cyborg().resbalando || body.eyeInRecovery || !cyborg().playerDetected) return;

    const Vec3 heading = normalized(flat(CamController::instance->object().forward()));
    const float gap = distance(feet(), threat);
    // It hurries only until it is looked at.
    if (cyborg().walkSpeed > cyborg().currentSpeed) return face(threat + kUp);
    // Only the sign of the product matters, so the second vector needs no normalizing. A negative
    // one means that the cyborg is behind his view.
    if (gap > kTooClose || dot(heading, threat - feet()) < 0) return;
    if (!body.eyeUsed) return press(Verb::Eye);

    // Round it, as near to straight on as is safe.
    for (float turn = 45; turn <= 180; turn += 22.5f) {
        // Tries each angle on both sides before a wider one: 45, 67.5 and so on up to 180 degrees,
        // 14 steps at most.
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 step = feet() + euler(0, side * turn, 0) * heading * kStep;
            // The step is 1.5 long and its path must stay under 1.6, which rules out spots that
            // are reached only by going round a wall.
            const bool isClear = nearestNavPoint(step, 0.2f) && findPath(feet(), step).length() < kStep + 0.1f;
            // From a gap of 2 the step must end more than 2 away; from 2.9 anything over 2.7 will
            // do, so he can still slip past at the edge of the range. If no step passes, he stays
            // put.
            if (isClear && distance(step, threat) > std::min(gap, kTooClose - 0.3f)) return walkTo(step);
        }
    }
}

// Stops short of the pass, because the meeting has to be watched before the pass is taken.
void OfficeRoute::getBasePass() {
    keepAt([&] { walkTo(markerAt("item.base-pass") + Vec3(-2, -0.7f, -1.8f)); });
    watchCutscene("meeting");
    EXPECT_TRUE(isTold("getCoor"));
    keepAt([&] { store("BasePass"); });
}

void OfficeRoute::teleport(const char* console, const char* destination) {
    use(console);
    snapshot("console");
    choose(destination);
    watchCutscene("trip");
    waitForControl();
}

// Stretches set in the base begin with this, so a retry that starts in the office finds its way
// back.
void OfficeRoute::goToBase() {
    if (!isInBase()) teleport("OfficeTeleport", "ToBase");
}

void OfficeRoute::goToOffice() {
    if (isInBase()) teleport("BaseTeleport", "ToOffice");
}

void OfficeRoute::walkIntoTheCyborg() {
    constexpr float kShortOfIt = 3, kLimit = 240;
    // Without this he would dodge the very catch that is wanted. The hook stays off afterwards.
    onTheWay = nullptr;
    try {
        walkTo(markerAt("cyborg") + kBack * kShortOfIt);
    } catch (const Caught&) {
        // It walks its round too, and may meet him on the way.
    }
    // Reached both when he arrived unharmed and when he was caught on the way; either way the
    // scene must begin within the limit.
    waitUntil(
        "the cyborg", [] { return GameGestor::Instance->enCinematica; }, kLimit);
}

void OfficeRoute::hearTheOffer() {
    keepAt([&] {
        goToBase();
        stepSeconds(1.2f);
        snapshot("arrival");
        walkTo(markerAt("envoy-visitor") + kRight * 0.5f);
    });
    watchCutscene("offer");
}

void OfficeRoute::collectBombParts() {
    keepAt([&] {
        goToBase();
        while (findObject("BOMBPART")) {
            approach("BOMBPART");
            snapshot("bomb-part");
            store("BOMBPART");
        }
    });
}

// The bench is used for as long as he carries parts, so a replay puts in only those still left.
void OfficeRoute::buildBomb() {
    keepAt([&] {
        goToBase();
        approach("BombBench");
        snapshot("bench");
        while (has(BOMBPART)) use("BombBench");
    });
    watchCutscene("bomb-made");
}

void OfficeRoute::takeInHand(const char* thing) {
    // Anything in his hand counts, whichever thing was asked for, so his hands must be free of
    // other objects.
    if (InteractionManagerScript::Instance->HasObjectInHand()) return;
    waitUntil(thing, [&] { return bool(findObject(thing)); });
    // The thing's own room decides where to go, as it may lie in either place after a catch.
    level().roomAt(findObject(thing)->position() + kUp * 0.3f).starts_with("base") ? goToBase() : goToOffice();
    use(thing);
}

void OfficeRoute::placeBomb() {
    const Vec3 mark = markerAt("bomb-place");
    keepAt([&] {
        // This comes before the trip to the office, because fetching the bomb may first take him
        // to the base.
        takeInHand("SUPERBOMB");
        goToOffice();
        walkTo(mark + Vec3(-0.4f, 0, 2.2f));
        face(mark);
        snapshot("bomb-place");
        throwAt(mark, 5.5f);
        waitUntil(
            "the countdown", [] { return GameGestor::Instance->detonado; }, 3);
    });
    stepSeconds(1);
    snapshot("countdown");
}

void OfficeRoute::armTheBomb() {
    getBasePass();
    hearTheOffer();
    collectBombParts();
    buildBomb();
    placeBomb();
}

void OfficeRoute::armTheDynamite() {
    getBasePass();
    hearTheOffer();
    use("Dynamite");
    press(Verb::Eye);
}

// The key and the battery are fetched before the machine is touched. Each machine step has its own
// stretch, so a catch at WeaponSlot3 does not use the first two slots again.
void OfficeRoute::makeWeapon() {
    fetch(KEYALMACEN);
    keepAt([&] {
        while (findObject("PARTEARMA")) store("PARTEARMA");
    });
    fetch(BATTERY);
    unlock("door.store");
    for (const char* step :
         {"WeaponHatch", "WeaponSlot1", "WeaponSlot2", "WeaponSlot3", "WeaponBattery", "WeaponMake"}) {
        keepAt([&] { use(step); });
        stepSeconds(1);
    }
    snapshot("machine");
    keepAt([&] { takeInHand("Hunter"); });
}

void OfficeRoute::shootCyborg() {
    constexpr float kRange = 6;
    // Worked out at each call, since the cyborg moves between shots.
    const auto chest = [] { return cyborg().object().position() + kUp * 1.2f; };
    keepAt([&] {
        takeInHand("Hunter");
        goToBase();
        walkTo(markerAt("cyborg") + kBack * 3.0f);
        for (int shot = 0; shot < 6 && !cyborg().estoyMuerto; ++shot) {
            // Comes half a unit closer with each shot: 6, 5.5, 5 and so on down to 3.5 for the
            // sixth.
            walkTo(cyborg().object().position(), kRange - float(shot) / 2);
            face(chest());
            snapshot("aim");
            press(Verb::Fire);
            stepSeconds(0.6f);
            if (!cyborg().estoyMuerto) press(Verb::Reload);
        }
    });
}

// The name labels the snapshots and also completes the text key, so it has to match the last part
// of that key.
void OfficeRoute::reachEnding(std::string_view name) {
    watchCutscene(name);
    waitForText(fmt::format("Base/end/{}", name), 1);
    stepSeconds(1.5f);
    EXPECT_TRUE(canChoose("BackToMenu"));
    EXPECT_FALSE(hasControl());
}

}  // namespace vant
