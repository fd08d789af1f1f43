#pragma once

#include "platform/scene.h"

namespace vant {

class LerpCamera;

/// One page of the main menu, which belongs to a view of the lobby.
class MenuPage : public Component {
public:
    Ref<Object> view;
    Event<> opened;
};

/// Shows one page of the main menu at a time, and sends the camera to its view.
class MenuPages : public Component {
public:
    Ref<LerpCamera> camera;
    Ref<MenuPage> home;

    void show(Ref<MenuPage> page);
    void showHome() { show(home); }
    void lookAt(Ref<Object> view);

private:
    void onFirstFrame() override { showHome(); }

    Ref<MenuPage> shown_;
    Ref<Object> view_;
};

}  // namespace vant
