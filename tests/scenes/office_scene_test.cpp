#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "player/interaction/InteractionManagerScript.h"
#include "puzzles/hive/GestorCables.h"
#include "scenes/catalog.h"
#include "scenes/hive/hive.h"
#include "support/player_input.h"
#include "support/world_test.h"

namespace vant {
namespace {

/// The office building's shipped levels, the office itself and the hive, played from the first day.
class OfficeScene : public WorldTest {
protected:
    void beginDay(int difficulty, int chapter = 0) {
        prefs::setInt(prefKeys::Rated, 1);
        prefs::setInt(prefKeys::Dificil, difficulty);
        prefs::setInt(prefKeys::nCapitulo, chapter);
        registerGameScenes();
        loadScene(sceneNames::Escena);
        stepSeconds(2);
        hands::press(Key::Space);
        ASSERT_TRUE(stepUntil([] { return GameGestor::Instance && game().jugadas == 1 && isFree(); }, 60));
    }
    /// Leaves him one day: the next catch that costs one ends the run.
    static void spendAllButTheLastDay() {
        game().jugadas = game().vidas;
        game().usadoContinue = true;
    }

    static GameGestor& game() { return *GameGestor::Instance; }
    static StateController& boss() { return *GestorIA::Instance->Boss; }
    static bool isFree() {
        return InteractionManagerScript::Instance->currentInteractionState == eInteractionState::FREE;
    }
};

TEST_F(OfficeScene, TheCamerasOffCutsceneWaitsOutACatchButNotAGameOver) {
    // The alarm is switched off just before he is caught: the cutscene is due during the catch.
    for (const bool isLastDay : {false, true}) {
        for (const int difficulty : {0, 2}) {
            SCOPED_TRACE(testing::Message() << "difficulty " << difficulty << (isLastDay ? ", last day" : ""));
            restartWorld();
            beginDay(difficulty, kHiveChapter);
            GestorCables& cables = *findComponent<GestorCables>();
            if (isLastDay) spendAllButTheLastDay();
            cables.ActivadoAlarma();
            boss().DaleKill();
            if (isLastDay) {
                ASSERT_TRUE(stepUntil([] { return game().gameOver; }, 20));
                stepSeconds(20);
                EXPECT_FALSE(cables.isCallPending("CamarasOff"));
                EXPECT_FALSE(cables.usadoCutAlarm);
            } else {
                EXPECT_TRUE(stepUntil([&] { return cables.usadoCutAlarm; }, 30));
                EXPECT_TRUE(game().enCinematica);
                EXPECT_EQ(game().jugadas, 2);
            }
        }
    }
}

}  // namespace
}  // namespace vant
