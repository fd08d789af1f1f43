/*
 * Wires the hive and checks what its puzzles change in it: which parts are connected, where the
 * boss walks, which routes the spiders take and what the spider panel does to them. The tests call
 * the puzzle managers directly instead of playing up to them, then step the world and look at
 * paths, waypoints and flags. Each test wires its own hive first, since the level and the managers
 * are looked up in the running world.
 */
#include "scenes/hive/hive.h"

#include "common/preference_keys.h"
#include "enemies/director/GestorIA.h"
#include "enemies/guards/GestorGuardias.h"
#include "enemies/machine/StateController.h"
#include "enemies/machine/WayPoint.h"
#include "enemies/spiders/RandomNavMeshMovement.h"
#include "flow/loading/LoadScene.h"
#include "platform/level.h"
#include "platform/level/level_data.h"
#include "platform/localization.h"
#include "platform/navigation.h"
#include "platform/preferences.h"
#include "platform/scheduler.h"
#include "player/inventory/TarnAttachedNote.h"
#include "puzzles/hive/GestorCables.h"
#include "puzzles/hive/PuzzleAracnido.h"
#include "support/world_test.h"

namespace vant {
namespace {

class HiveScene : public WorldTest {
protected:
    static const Level& level() { return *findComponent<Level>(); }
    // Only a complete path counts, not one that merely leads nearer. The goal is flattened, so a
    // marker above the floor can be reached as well.
    static bool isConnected(std::string_view from, std::string_view to) {
        return findPath(level().marker(from).position, flat(level().marker(to).position)).status ==
               PathStatus::Complete;
    }
};

TEST_F(HiveScene, EverySignAndNoteHasItsText) {
    wire(buildHive);
    for (const LevelRoom& room : level().data().rooms) {
        for (const LevelText& text : room.texts) {
            // A key outside "Hive/" passes without a translation.
            EXPECT_TRUE(!text.key.starts_with("Hive/") || hasTranslation(text.key)) << text.key;
        }
    }
    for (const Ref<TarnAttachedNote>& note : findComponents<TarnAttachedNote>()) {
        EXPECT_TRUE(hasTranslation(note->noteTitle) && hasTranslation(note->noteBody)) << note->noteTitle;
    }
}

TEST_F(HiveScene, EachPassCardOpensOneMorePartToTheBoss) {
    wire(buildHive);
    GestorCables& cables = *findComponent<GestorCables>();
    // The half second lets the last card's change take effect before paths are sought. The four
    // answers stand for corridor, guard, pen-centre and clue, in that order.
    const auto reach = [&] {
        stepSeconds(0.5f);
        return std::array{isConnected("boss", "corridor"), isConnected("boss", "guard"),
                          isConnected("boss", "pen-centre"), isConnected("boss", "clue")};
    };
    // Before any card the boss's place is joined to the guard's alone; the first card adds the pen
    // and the second the clue, while the corridor stays cut off throughout.
    EXPECT_THAT(reach(), testing::ElementsAre(false, true, false, false));
    ASSERT_TRUE(cables.miScene);
    EXPECT_EQ(cables.miScene->escenaCargando, 1);
    cables.PaseLv1();
    EXPECT_THAT(reach(), testing::ElementsAre(false, true, true, false));
    cables.PaseLv2();
    EXPECT_THAT(reach(), testing::ElementsAre(false, true, true, true));
    // With both cards used, each of these places must be within reach of the plant's start.
    for (const char* hinted : {"cube.1", "spider-panel", "panel.orange", "item.wrench", "box-machine", "machine"}) {
        EXPECT_TRUE(isConnected("plant-start", hinted)) << hinted;
    }
}

TEST_F(HiveScene, LeftAloneTheWokenBossGetsRoundToEveryStopOfEachRound) {
    constexpr float kPatienceSeconds = 600;
    wire(buildHive);
    // The boss must have been set up before he is woken.
    ASSERT_TRUE(stepUntil([] { return GestorIA::Instance->initBosss; }));
    GestorIA::Instance->ActivaDark();
    const StateController& boss = *GestorIA::Instance->Boss;
    for (const auto takePass : {&GestorCables::PaseLv1, &GestorCables::PaseLv2}) {
        (*findComponent<GestorCables>().*takePass)();
        // A copy, since stops are struck off it as he reaches them. It is taken after the pass, so
        // that it holds the round which that pass gives him.
        Refs<Object> unvisited = boss.wayPointList;
        for (const Ref<Object>& stop : unvisited) EXPECT_TRUE(stop->get<WaypointIdentifier>()) << stop->name;
        const auto isHere = [&](Ref<Object> stop) { return distance(stop->position(), boss.object().position()) < 2; };
        // The condition itself strikes off the stops within 2 of the boss at each check and then
        // asks whether any remain, so the order of his visits does not matter.
        EXPECT_TRUE(stepUntil([&] { return std::erase_if(unvisited, isHere), unvisited.empty(); }, kPatienceSeconds));
    }
}

TEST_F(HiveScene, OnlyOnePairOfRoutesBringsTheSpidersTogether) {
    wire(buildHive);
    GestorGuardias& guards = *findComponent<GestorGuardias>();
    // Sends both spiders off and watches for 20 seconds; the first spider's flag speaks for the
    // pair.
    const auto doMeet = [&](int first, int second) {
        guards.Spider1(first);
        guards.Spider2(second);
        return stepUntil([&] { return guards.arac1->petados; }, 20);
    };
    // Eight of the nine pairs of routes 0 to 2. The hive is not wired again between them, so the
    // pair that does meet comes last, where its outcome cannot affect the others.
    for (const auto& [first, second] : {std::pair(0, 0), {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {2, 2}}) {
        ASSERT_FALSE(doMeet(first, second)) << first << ", " << second;
    }
    EXPECT_TRUE(doMeet(1, 2));
}

TEST_F(HiveScene, TheSpiderPanelStopsTimeAndClosedUntouchedSendsBothSpidersOnTheirFirstRoutes) {
    wire(buildHive);
    stepSeconds(3);
    GestorGuardias& guards = *findComponent<GestorGuardias>();
    PuzzleAracnido& panel = *findComponent<PuzzleAracnido>();
    // Neither spider is left on its first route, so that being sent back there shows.
    guards.Spider1(1);
    guards.Spider2(2);
    panel.AbrirPanel();
    EXPECT_EQ(timeScale(), 0);
    panel.CerraPanel();
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(guards.arac1->waypoints, guards.ruta1);
    EXPECT_EQ(guards.arac2->waypoints, guards.ruta1B);
}

TEST_F(HiveScene, WithoutSpidersTheirPassLiesInThePenAndThePanelSendsNobody) {
    // Stored before the hive is wired, so that it is already in place when the scene starts.
    prefs::setInt(prefKeys::dailyReward(GestorGuardias::kSpiderRemovalReward), 3);
    wire(buildHive);
    stepSeconds(3);
    EXPECT_FALSE(findObject("Spider1"));
    EXPECT_EQ(level().roomAt(findObject("Pass2")->position() + kUp), "pen");

    GestorGuardias& guards = *findComponent<GestorGuardias>();
    PuzzleAracnido& panel = *findComponent<PuzzleAracnido>();
    // Closing the panel untouched would otherwise send this spider to ruta1, so ruta2 still being
    // there shows that nobody was sent.
    guards.arac1->waypoints = guards.ruta2;
    panel.AbrirPanel();
    panel.CerraPanel();
    EXPECT_EQ(guards.arac1->waypoints, guards.ruta2);
}

}  // namespace
}  // namespace vant
