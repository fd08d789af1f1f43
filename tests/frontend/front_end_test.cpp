#include "frontend/front_end_test.h"

#include "flow/game/GameGestor.h"
#include "platform/adverts.h"
#include "platform/physics.h"
#include "player/interaction/InteractionManagerScript.h"
#include "scenes/menu/main_menu.h"

namespace vant {

void FrontEndTest::registerScenes() {
    // As the game's own scenes do, so that a pause left over from the scene before ends with it.
    sceneLoaded().add([] { setTimeScale(1); });
    registerScene({sceneNames::MainMenu, buildMainMenu});
    for (const char* name : {sceneNames::Escena, sceneNames::Christmas}) {
        registerScene({name, [this] {
                           createObject("Floor", kDown).add<BoxCollider>(Vec3(40, 2, 40));
                           stage = addStage({.kind = LevelKind::Office});
                           stage.game->batery = createObject("Battery");
                           if (furnish) furnish();
                       }});
    }
    // The closing scene has no level in it, which is all that the front end may rely on.
    registerScene({sceneNames::EscenaFinal, [] { createObject("Closing"); }});
}

void FrontEndTest::open(std::string_view scene) {
    loadScene(scene);
    stepFrames(8);
}

void FrontEndTest::relaunch() {
    restartWorld();
    registerScenes();
    open();
}

void FrontEndTest::playLevel(std::string_view scene) {
    open(scene);
    ASSERT_TRUE(
        stepUntil([&] { return stage.player.interaction->currentInteractionState == eInteractionState::FREE; }));
}

void FrontEndTest::click(std::string_view name) {
    stepFrames(4);
    const Ref<Object> control = findObject(name);
    ASSERT_TRUE(control) << name;
    hands::click(*control);
}

void FrontEndTest::sitThroughAdvert() {
    ASSERT_TRUE(stepUntil([] { return adverts().card().has_value(); }, 1));
    ASSERT_TRUE(stepUntil([] { return !adverts().card(); }));
    stepFrames(2);
}

}  // namespace vant
