#include "common/preference_keys.h"
#include "flow/game/GameGestor.h"
#include "platform/preferences.h"
#include "playthrough/player/playthrough.h"

namespace vant {
namespace {

class FrontEnd : public Playthrough {};

TEST_F(FrontEnd, ANewGameStartsAtTheChosenDifficultyWithEachDevice) {
    int difficulty = 0;
    for (Controls controls : {Controls::KeyboardAndMouse, Controls::Gamepad, Controls::Touch}) {
        launch(controls);
        startOffice(++difficulty);
        EXPECT_EQ(GameGestor::Instance->facil, difficulty);
    }
}

}  // namespace
}  // namespace vant
