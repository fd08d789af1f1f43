#pragma once

#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "platform/ui.h"
#include "scenes/kit/stage/stage.h"
#include "support/player_input.h"
#include "support/world_test.h"

namespace vant {

using namespace std::chrono_literals;

/// The real main menu, with every level replaced by its stage on a bare floor.
class FrontEndTest : public WorldTest {
protected:
    FrontEndTest() { registerScenes(); }

    /// Loads it and gives the services the few frames that they need to start.
    void open(std::string_view scene = sceneNames::MainMenu);
    /// A new run of the program, up to its main menu.
    void relaunch();
    /// On until the player has control on day 1.
    void playLevel(std::string_view scene = sceneNames::Escena);
    /// Clicks the control of that name once its page has faded in.
    void click(std::string_view name);
    void sitThroughAdvert();

    LevelStage stage;
    /// Adds to a level as it is built.
    std::function<void()> furnish;

private:
    void registerScenes();
};

}  // namespace vant
