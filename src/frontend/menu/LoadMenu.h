#pragma once

#include "common/scene_names.h"
#include "platform/scene.h"

namespace vant {

class Label;
class Slider;
class UIEffects;

/// The main menu's ways into a game, and the loading screen that follows.
class LoadMenu : public Component {
public:
    std::string GameSceneName = sceneNames::MainMenu;  ///< The level of a new game, a mission and the challenge.
    Ref<UIEffects> LoadingScreen;
    Ref<UIEffects> MenuScreen;
    Ref<Slider> sliderBar;  ///< 0 to 100.
    Ref<Label> loadingText;
    int capitulo = 0;
    int remainingVideo = 3;
    int misionDone = 0;  ///< Above 0 once the lord mission is unlocked.
    int modoMision = 0;
    Ref<Object> gbLord2, gbVideo2;  ///< The lord mission's entry, and the offer to unlock it.
    Ref<Label> m2Title, m2Reward;
    Ref<Object> popNoAds;

    void NewGame();
    /// Starts mission 1 or 2. While the second is locked, it asks for a video instead.
    void MisionLoad(int numnber);
    /// Starts the challenge.
    void MenuReto();
    /// Starts the Christmas level.
    void QueEscena();
    /// Starts the closing scene.
    void LoadFina();
    void ReloadScene();
    /// Chooses the chapter.
    void PlayMode(int mode);
    /// Counts a video watched for the lord mission.
    void VistoVideo();
    /// Reads the stored progress.
    void CargaProgreso();
    void OpenMyUrl(const std::string& myURL);
    /// The daily rewards hand out the gifts, so this has no effect.
    void GetGifts() {}
    Routine LoadNewScene(std::string sceneName);

private:
    void onEnable() override;
    void onDisable() override;
    void sceneWasLoaded(const std::string& name);
    void askForUnlockVideo();
    void storeUnlock();
    void showLordMission();
};

}  // namespace vant
