#pragma once

#include "platform/device.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "support/player_input.h"
#include "support/world_test.h"

namespace vant {

/// An empty canvas on a screen where a unit is a pixel.
class UiTest : public WorldTest {
protected:
    UiTest() { device::setScreen(kReferenceScreen); }
    ~UiTest() override { quitWorld(); }

    /// By its bottom left corner.
    static Object& addBox(Object& parent, std::string name, Vec2 corner, Vec2 size = {100, 50}) {
        return rectOf(parent.addChild(std::move(name))).place(anchor::bottomLeft, corner, size).object();
    }
    /// Its clicks are written to `heard` by its name.
    Button& addButton(Object& parent, std::string name, Vec2 corner, Vec2 size = {100, 50}) {
        Button& button = addBox(parent, name, corner, size).add<Button>();
        button.clicked.add([this, name] { heard.push_back(name); });
        return button;
    }
    Object& addPanel(std::string name = "Panel") { return canvas.addChild(std::move(name)).add<Panel>().object(); }

    /// What has been heard since the last time.
    std::vector<std::string> news() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    Object& canvas = createObject("Canvas").add<Canvas>().object();
};

}  // namespace vant
