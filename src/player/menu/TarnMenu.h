#pragma once

#include "platform/scene.h"

namespace vant {

class TarnEventSystem;

/// What the interaction manager knows of a level's menu. By itself it is a menu with nothing to show.
class TarnMenu : public Component {
public:
    static inline Ref<TarnMenu> instance;
    static Ref<TarnMenu> Instance() { return instance; }

    bool menuActive = false;
    Ref<TarnEventSystem> myEventSystem;

    /// Turns to the notes.
    virtual void SacaNotasAntes() {}
    virtual void activateMenu() {}
    virtual void deactivateMenu() {}

protected:
    void onWake() override;
    void onFirstFrame() override;
};

}  // namespace vant
