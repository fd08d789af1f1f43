#pragma once

#include "platform/scene.h"

namespace vant {

/// Moves on to another scene after 10 s, or sooner when asked.
class LoadScene : public Component {
public:
    std::string escenaName;

    /// Loads it now.
    void CargaEscena();

private:
    void onWake() override;
    Routine loadLater();
};

/// Remembers which of two scenes has been chosen.
class SceneLoader : public Component {
public:
    int escenaCargando = 0;

    void LoadSceneA() { escenaCargando = 1; }
    void LoadSceneB() { escenaCargando = 2; }

private:
    void onFirstFrame() override { LoadSceneA(); }
};

/// Is told of the victory. The closing scene is loaded whole when its turn comes, so there is nothing to load ahead.
class LoadScenAdd : public Component {
public:
    void MiStart() {}
};

/// Marks the object that stands for content loaded on demand; all content here comes with its scene.
class AddressableManager : public Component {};

}  // namespace vant
