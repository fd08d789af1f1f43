/*
 * Plays the depot level as a person would, in steps that the tests string together. Many steps go
 * through achieve, which looks at the state of the game, makes an attempt if the goal is not
 * reached, and tries again after a catch, so an attempt has to fetch anew whatever he may have
 * lost. The hook onTheWay, set by begin, calls keepAway to hide or run from the boss; code that
 * must walk undisturbed takes the hook off first.
 */
#include "playthrough/christmas_player.h"

#include "common/scene_names.h"
#include "enemies/bosses/JumpSanta.h"
#include "flow/game/GameGestor.h"
#include "platform/level.h"
#include "platform/localization.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/inventory/InventoryManagerScript.h"
#include "player/movement/ControlPlayer.h"
#include "player/ui/UIEffects.h"
#include "puzzles/christmas/BarrilExplosivo.h"
#include "puzzles/christmas/BreakForce.h"
#include "puzzles/christmas/BurnableObject.h"
#include "puzzles/christmas/CubeManager.h"
#include "puzzles/christmas/Lanzallamas.h"
#include "puzzles/christmas/PuzzExplode.h"
#include "support/player_input.h"

namespace vant {
namespace {

using enum eInventoryItems;

/// Of the boss, by the way that he would have to walk.
constexpr float kSafeWhileWalking = 6, kSafeWhileBusy = 13;

bool owns(eInventoryItems kind) { return InventoryManagerScript::Instance->inventoryQuantity(kind) > 0; }
Ref<Object> held() { return InteractionManagerScript::Instance->GetCurrentHeldObject(); }
Vec3 markerAt(std::string_view name) { return findComponent<Level>()->marker(name).position; }
Vec3 middleOf(const Object& thing) { return thing.get<Collider>()->bounds().center(); }
// A missing object counts as not solid, so a step that wants !isSolid is done whether the obstacle
// was removed or only its collider stopped.
bool isSolid(const char* name) { return findObject(name) && findObject(name)->get<Collider>()->isRunning(); }

// Infinity for a partial or failed path lets callers compare lengths without a separate check: a
// place out of reach is farther than any limit.
float wayBetween(Vec3 from, Vec3 to) {
    const NavPath path = findPath(from, to);
    return path.status == PathStatus::Complete ? path.length() : kInfinity;
}

}  // namespace

JumpSanta& Christmas::boss() { return *findComponent<JumpSanta>(); }
Lanzallamas& Christmas::flamethrower() { return *findComponent<Lanzallamas>(); }

void Christmas::begin(Controls controls, int difficulty) {
    launch(controls);
    startChristmas(difficulty);
    choose("Skip");
    waitForControl();
    isHunted_ = difficulty > 0;
    onTheWay = [this] { keepAway(kSafeWhileWalking); };
}

// Returns false at once at difficulty 0, with the boss down, or with the eye's recovery timer
// above 4. The straight distance comes before the path, so no search is made for a boss who is far
// off, and one behind a wall counts only if his way round is short.
bool Christmas::keepAway(float metres) {
    const Vec3 hunter = boss().object().position();
    const ControlPlayer& body = *findComponent<ControlPlayer>();
    const bool isSafe = !isHunted_ || boss().ragdollActive || body.eyeRecoveryTimer > 4;
    if (isSafe || distance(hunter, feet()) > metres || wayBetween(hunter, feet()) > metres) return false;

    // The place that he is most ahead of the boss in getting to.
    Vec3 refuge = feet();
    float bestLead = -kInfinity;
    // The lead is the boss's way minus his own: 30 against 18 gives 12, which beats 40 against 35.
    // Places within 13 are passed over as too near. One that he cannot reach gives minus infinity
    // or not-a-number, and neither compares as greater than bestLead. If no place is left, refuge
    // stays where he stands.
    for (const Marker& place : findComponent<Level>()->markers("waypoint")) {
        const float mine = wayBetween(feet(), place.position);
        const float lead = wayBetween(hunter, place.position) - mine;
        if (mine > kSafeWhileBusy && lead > bestLead) std::tie(bestLead, refuge) = std::pair(lead, place.position);
    }
    // The eye goes before running. The false tells burnBoss and smashNodes that he has not left
    // his place, so they carry on.
    if (!body.eyeUsed) {
        press(Verb::Eye);
        return false;
    }
    // Without the hook, the walk to the refuge cannot set off keepAway again. The shared_ptr holds
    // nothing, but its deleter runs even for a null pointer, so the hook comes back also when
    // walkTo throws.
    const auto lookout = std::exchange(onTheWay, nullptr);
    const std::shared_ptr<void> restore(nullptr, [&](void*) { onTheWay = lookout; });
    walkTo(refuge, 1);
    stepSeconds(1);
    return true;
}

// Tests isDone before each attempt, so a step already done costs nothing, and throws Stuck if the
// goal is still not reached after 40 attempts.
void Christmas::achieve(const std::function<bool()>& isDone, const std::function<void()>& attempt) {
    constexpr int kMostAttempts = 40;
    for (int i = 0; !isDone(); ++i) {
        if (i == kMostAttempts) throw Stuck("a step of the story would not be done");
        try {
            attempt();
        } catch (const Stuck&) {
            // Only while EstadoAtaque() holds is being stuck put down to the boss; any other Stuck
            // goes on to the caller.
            if (!GameGestor::Instance->EstadoAtaque()) throw;
            // The comma runs dealWithInterruption at each check and then yields the condition, so
            // interruptions are handled while the wait goes on.
            waitUntil("the next day", [this] { return dealWithInterruption(), hasControl() || canChoose("Continue"); });
            if (!hasControl()) choose("Continue");
            waitForControl();
        }
    }
}

void Christmas::carry(const Target& thing) {
    if (held() && std::ranges::count(thing.candidates(), held()) > 0) return;
    if (held()) {
        crouch(false);
        // A throw is refused close to a wall.
        for (float yaw = 0; held() && yaw < 360; yaw += 45) {
            // Tries up to eight directions, from 0 to 315 degrees, until the thing has left his
            // hands.
            face(feet() + kUp + euler(0, yaw, 0) * kForward * 2.0f);
            press(Verb::Throw);
        }
    }
    use(thing);
}

// Also returns when the flame goes out by itself, so isDone may still be false afterwards; meltIce
// and burnStraw therefore repeat it through achieve.
void Christmas::flame(Vec3 point, const std::function<bool()>& isDone) {
    waitUntil("the flamethrower to cool", [] { return flamethrower().CanUse(); });
    face(point);
    choose("Flame");
    waitUntil("the flame to do its work", [&] { return isDone() || !flamethrower().isInUse; });
    snapshot("flame");
    // "Flame" works as a switch, so it is chosen again only while the flame is on; otherwise this
    // would light it anew.
    if (flamethrower().isInUse && canChoose("Flame")) choose("Flame");
}

void Christmas::openShed() {
    use("CarConsole");
    waitForText("Santa/puzcar7");
    snapshot("cars");
    // The order of the moves is what solves the puzzle: the yellow car goes first and again as the
    // sixth.
    for (const char* car :
         {"YellowCar", "BlueCar", "GreenCar", "PurpleCar", "WhiteCar", "YellowCar", "OrangeCar", "RedVan"}) {
        poke(car);
        stepSeconds(0.8f);
    }
    snapshot("cars-won");
    waitForControl(5);
    store("KEY1");
    walkTo(markerAt("door.shed") + kBack);
    face(markerAt("door.shed") + kUp * 1.4f);
    press(Verb::Use);
    for (const char* line : {"Depot/shed1", "Depot/shed2", "Depot/shed3"}) {
        waitForText(line);
        stepSeconds(2);
        snapshot("shed");
    }
    waitForControl();
}

void Christmas::digOutToolShed() {
    achieve([] { return !isSolid("Snowdrift"); },
            [this] {
                // Inside the attempt, because after a catch the snowboard is no longer in his
                // hands.
                carry("Snowboard");
                approach("Snowdrift");
                snapshot("drift");
                press(Verb::Use);
            });
}

void Christmas::fetchFlamethrower() {
    // Each stage has an achieve of its own, so a catch repeats only the stage that it broke.
    achieve([] { return owns(PALANCA); }, [this] { store("PALANCA"); });
    achieve([] { return !isSolid("Boards"); }, [this] { use("Boards"); });
    achieve([] { return owns(KEY2); }, [this] { store("KEY2"); });
    snapshot("cabinet");
    achieve([] { return held() == findObject("Flamethrower"); },
            [this] {
                // No path to the flamethrower means that the door is still shut. On a later
                // attempt the path exists, and the door is not used a second time.
                if (wayBetween(feet(), findObject("Flamethrower")->position()) == kInfinity) {
                    walkTo(markerAt("door.fuel") + kRight);
                    face(markerAt("door.fuel") + kUp * 1.4f);
                    press(Verb::Use);
                    stepSeconds(1);
                }
                carry("Flamethrower");
            });
}

void Christmas::fetchPass() {
    // Declared outside the lambdas, so that a code once read survives a catch at the safe.
    std::string code;
    achieve([&] { return !code.empty(); },
            [&] {
                walkTo(markerAt("safe-code") * Vec3(1, 0, 1) + kLeft * 1.2f);
                face(markerAt("safe-code"));
                snapshot("clue");
                code = findObject("SafeClue")->getAllInChildren<Text3D>().back()->text;
            });
    achieve([] { return !isSolid("SafeDoor"); },
            [&] {
                // Cleared on each attempt, so that digits left from a broken one do not count. A
                // code of "407" then presses SafeKey4, SafeKey0 and SafeKey7.
                use("SafeKeyClear");
                for (const char digit : code) use(fmt::format("SafeKey{}", digit));
            });
    stepSeconds(1);
    achieve([] { return owns(KEYCARD); }, [this] { store("KEYCARD"); });
}

void Christmas::meltIce(const char* name) {
    // The flame has done its part once the ice has begun to melt; the rest is the wait at the end.
    // The missing object is tested first, as there would be nothing to ask for its component.
    const auto isMelting = [name] { return !findObject(name) || findObject(name)->get<MeltingIce>(); };
    achieve(isMelting, [&] {
        carry("Flamethrower");
        approach(name);
        flame(middleOf(*findObject(name)), isMelting);
    });
    stepSeconds(1);
    snapshot("melting");
    waitUntil("the ice to go", [name] { return !findObject(name); });
}

void Christmas::burnStraw() {
    const auto isBurnt = [] { return !isSolid("StrawHeap"); };
    achieve(isBurnt, [&] {
        carry("Flamethrower");
        approach("StrawHeap");
        flame(middleOf(*findObject("StrawHeap")), isBurnt);
    });
}

void Christmas::burnBoss() {
    constexpr float kFiringRange = 6;
    const auto isBurning = [] { return boss().ragdollActive; };
    // Asked again after each walk, since the chance can pass: the shield must be down with more
    // than 3 on its timer, and the flamethrower ready.
    const auto isOpenToFire = [] {
        return !boss().escudoActive && boss().currentShieldTimer > 3 && flamethrower().CanUse();
    };
    const auto chest = [] { return boss().object().position() + kUp * 1.3f; };
    achieve(isBurning, [&] {
        carry("Flamethrower");
        while (!isOpenToFire()) {
            if (!keepAway(kSafeWhileBusy)) stepSeconds(0.3f);
        }
        // With the hook on, keepAway would turn him away from the very boss he has to approach.
        const auto lookout = std::exchange(onTheWay, nullptr);
        const std::shared_ptr<void> restore(nullptr, [&](void*) { onTheWay = lookout; });
        const auto isInRange = [&] {
            // The ray ends after 6 and must strike the boss first, so a wall between the two
            // counts as out of range.
            const auto hit = castRay({feet() + kUp * 1.6f, chest() - feet() - kUp * 1.6f}, kFiringRange,
                                     flamethrower().raycastLayerMask);
            return hit && hit->object().isWithin(boss().object());
        };
        while (isOpenToFire() && !isInRange()) {
            const Vec3 place = boss().object().position();
            const float way = wayBetween(feet(), place);
            // He closes in by stages, because the boss moves: a way of 10 gives a stopping
            // distance of 6, a way of 6 gives 3.6, and one of 1.2 gives the floor of 1.
            walkTo(place, way == kInfinity ? 1 : std::max(way * 0.6f, 1.0f));
        }
        if (!isOpenToFire()) return;
        face(chest());
        choose("Flame");
        // Turns after the boss up to ten times, so that the flame follows a moving target.
        for (int i = 0; i < 10 && !isBurning(); ++i) face(chest());
        stepSeconds(0.7f);
        snapshot("boss-burning");
        if (canChoose("Flame") && flamethrower().isInUse) choose("Flame");
    });
    waitForText("Santa/hitDropped", 5);
    stepSeconds(1.5f);
    snapshot("boss-down");
}

void Christmas::armBarrels() {
    const Ref<PuzzExplode> puzzle = findComponent<PuzzExplode>();
    for (const Ref<BarrilExplosivo>& barrel : findComponents<BarrilExplosivo>()) {
        achieve([&] { return barrel->isPlaced; },
                [&] {
                    carry(barrel);
                    approach("BarrelSpot");
                    snapshot("barrel");
                    press(Verb::Use);
                });
        // A step apart from placing, so a catch on the way to the detonator does not send him back
        // to place the barrel again.
        achieve([&] { return barrel->hasDetonator; },
                [&] {
                    carry("Detonator");
                    use(barrel);
                });
    }
    EXPECT_EQ(puzzle->barrelsComplete, 3);
}

void Christmas::smashNodes() {
    for (const Ref<BreakForce>& node : findComponents<BreakForce>()) {
        achieve([&] { return node->isBroken; },
                [&] {
                    carry("Hammer");
                    approach(node);
                    // Having run, he is no longer beside the node, so the attempt ends here and
                    // achieve brings him back. A full attempt is one blow.
                    if (keepAway(kSafeWhileBusy)) return;
                    press(Verb::Use);
                    stepSeconds(1.5f);
                    if (node->currentHits == 0) snapshot("blow");
                    waitUntil("the blow's end", [&] { return !node->isHammerAnimationInProgress; });
                });
        stepSeconds(0.3f);
        snapshot("node");
    }
}

// The order matters: straw, ice and boss need the flamethrower, and the hammer comes after them
// because carry throws away whatever else he holds.
void Christmas::openCentre() {
    openShed();
    digOutToolShed();
    fetchFlamethrower();
    fetchPass();
    burnStraw();
    meltIce("IceWall");
    burnBoss();
    achieve([] { return held() == findObject("Hammer"); }, [this] { carry("Hammer"); });
    unlockCentre();
}

void Christmas::unlockCentre() {
    // A complete path through both doors is the proof that they are open, whatever their own state
    // says.
    achieve([] { return wayBetween(markerAt("ice-wall"), markerAt("centre-waypoint")) < kInfinity; },
            [this] {
                for (const char* door : {"door.powder", "door.centre"}) {
                    walkTo(markerAt(door) + kBack);
                    face(markerAt(door) + kUp * 1.4f);
                    press(Verb::Use);
                    stepSeconds(1);
                }
            });
}

void Christmas::collect(const char* name, int count) {
    for (int i = 0; i < count; ++i) use(name);
}

void Christmas::walkIntoBoss() {
    const auto lookout = std::exchange(onTheWay, nullptr);
    // A countdown that runs out while he is on his way ends the level as surely as a last catch.
    const bool isCountingDown = GameGestor::Instance->tiempoSalir > 0;
    // A tiempoSalir of 0 means the end only if it was above 0 at the start; otherwise a countdown
    // not yet begun would pass for one that has run out.
    const auto isOver = [&] {
        return canChoose("BackToMenu") || (isCountingDown && GameGestor::Instance->tiempoSalir == 0);
    };
    // The boss may also take him while he stands beside him after a walk, rather than on the way.
    const auto isCaught = [] { return GameGestor::Instance->enemigoSucces; };
    try {
        for (int i = 0; i < 100; ++i) {
            waitUntil(
                "control, a catch or the end", [&] { return hasControl() || isCaught() || isOver(); }, 120);
            // Tested ahead of the catch, because a last catch can make both true.
            if (isOver()) return;
            if (isCaught()) break;
            walkTo(boss().object().position(), 2);
            stepSeconds(0.5f);
        }
        if (!isCaught()) ADD_FAILURE() << "the boss takes no notice";
        onTheWay = lookout;
    } catch (const Caught&) {
        onTheWay = lookout;
    }
}

void Christmas::expectEnding(std::string_view key) {
    for (int i = 0; i < 20 && !canChoose("BackToMenu"); ++i) {
        stepSeconds(2);
        dealWithInterruption();
        snapshot("ending");
    }
    waitForText(key, 1);
    // Longer than a catch and the start of the next day take.
    stepSeconds(12);
    dealWithInterruption();
    // A second look after the 12 seconds: had the game gone on to another day, the text, the full
    // alpha or the missing control would give it away.
    EXPECT_TRUE(hands::findShownText(translate(key)));
    EXPECT_EQ(GameGestor::Instance->StartLive->canvasGroup->alpha, 1);
    EXPECT_FALSE(hasControl());
    EXPECT_TRUE(canChoose("Rate"));
    snapshot("end-screen");
    choose("BackToMenu");
    waitForScene(sceneNames::MainMenu);
}

}  // namespace vant
