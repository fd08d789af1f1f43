/*
 * Builds a small scene from nothing: ambient light, main camera, room, desk, lamp and an interface
 * page. The room and the desk are each gathered into one mesh. A click on the page's button flips
 * the lamp and logs its new state.
 */
#include "scenes/showroom.h"

#include "platform/materials.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "scenes/kit/style/style.h"

namespace vant {

void buildShowroom() {
    setAmbientLight(LightProbe::gradient(Color::hex(0x505a70), Color::hex(0x202028)));
    createObject("Camera", {0, 1.6f, -3.5f}, euler(10, 0, 0)).add<Camera>().isMain = true;

    Shapes room;
    room.paint(0x707880).box({0, -0.1f, 0}, {10, 0.2f, 10}).paint(0xb0a898).box({0, 2, 3}, {10, 4, 0.2f});
    createObject("Room").add<MeshRenderer>(room.mesh(), makeMaterial());

    Shapes desk;
    desk.paint(0xb08050).box({0, 0.74f, 0}, {1.6f, 0.05f, 0.8f}, 0.01f);
    desk.paint(0x404040).mirrored([&] { desk.box({0.72f, 0.36f, 0}, {0.06f, 0.72f, 0.7f}); });
    // The glowing quad at z 0.17 stands just before the box's face at 0.2 - 0.025 = 0.175, on the
    // camera's side.
    desk.box({0, 1.05f, 0.2f}, {0.66f, 0.44f, 0.05f}, 0.01f).glow(0x60ffb0).quad({0, 1.05f, 0.17f}, {0.6f, 0.38f});
    createObject("Desk", {}, euler(0, 20, 0)).add<MeshRenderer>(desk.mesh(), namedMaterial("wood"));

    Light& lamp = createObject("Lamp", {-1, 2.4f, 0}).add<Light>();
    lamp.color = Color::hex(0xffd9a0);

    Object& page = style::page(style::screen("Interface", 0), "Page");
    style::at(style::title(page, "Vantorkesh"), anchor::top, {0, -60}, {900, 80});
    // The capture refers to the Light itself, not to the local name, so it outlives this function.
    style::at(style::iconButton(page, "Switch", style::Icon::Bulb), anchor::bottom, {0, 60}).clicked.add(lamp, [&lamp] {
        lamp.enabled = !lamp.enabled;
        logInfo("The lamp is {}", lamp.enabled ? "on" : "off");
    });
}

}  // namespace vant
