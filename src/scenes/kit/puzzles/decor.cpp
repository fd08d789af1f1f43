/*
 * Four independent builders for details of a level: a sweeping camera, a flickering light, an
 * outline and a turning head. Each sets up its components and returns the one that does the moving
 * or switching, so the caller can adjust it.
 */
#include "scenes/kit/puzzles/decor.h"

#include "platform/renderer/outline.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {

RotateCamera& addSecurityCamera(const Placement& at, float sweep, MaterialPtr lamp) {
    const Wiring wiring;
    Object& mount = placeObject("SecurityCamera", at);
    Shapes bracket;
    bracket.paint(paints::casing).box({0, 0.08f, 0.012f}, {0.1f, 0.16f, 0.024f}, 0.006f);
    showModel(mount, bracket.sides(8).tube({{0, 0.12f, 0}, {0, 0.13f, 0.2f}, {0, 0.04f, 0.22f}}, 0.015f));

    Shapes housing;
    housing.paint(paints::paper)
        .box({0, 0, 0.03f}, {0.13f, 0.11f, 0.28f}, 0.015f)
        .box({0, 0.06f, 0.07f}, {0.145f, 0.012f, 0.32f}, 0.004f);
    housing.paint(paints::black).cylinder({{0, 0, 0.18f}, kAlongZ}, 0.04f, 0.04f, 0.006f);
    Object& head = addPart(mount, "Head", housing, {0, 0, 0.22f}, {22, 0, 0});
    // Without a material the camera gets a glowing red lamp of its own. Passing one lets the
    // caller keep hold of it, or give several cameras the same.
    if (!lamp) {
        lamp = makeMaterial(Color::hex(0x30100c));
        lamp->setEmission(Color::hex(paints::red));
    }
    head.addChild("Lamp").add<MeshRenderer>(Shapes().sphere({0.047f, -0.037f, 0.17f}, 0.012f).mesh(), lamp);

    auto& camera = mount.add<RotateCamera>();
    camera.camTransform = head;
    // The sweep is counted to each side: 40 gives a range from -40 to 40 degrees.
    camera.rotationRange = {-sweep, sweep};
    camera.rotationSpeed = 15;
    return camera;
}

LightFlicker& addFlickeringLight(Vec3 position, Color color, float range) {
    const Wiring wiring;
    auto& light = createObject("FlickeringLight", position).add<Light>();
    light.color = color;
    light.range = range;
    light.intensity = 0.5f;
    return light.object().add<LightFlicker>();
}

OutlineVisible& addOutline(Object& object) {
    const Wiring wiring;
    auto& outline = object.add<Outline>();
    outline.mode = Outline::Mode::WhereVisible;
    outline.color = Color::hex(paints::amber);
    // With no width the outline is there but does not show until the width is raised.
    outline.width = 0;
    return object.add<OutlineVisible>();
}

HeadLookController& addHeadLook(Object& figure, Object& chest, Object& head) {
    const Wiring wiring;
    auto& look = figure.add<HeadLookController>();
    // A single segment from chest to head, which shares a bend of at most 60 degrees.
    look.segments = {{.firstTransform = chest, .lastTransform = head, .maxBendingAngle = 60}};
    return look;
}

}  // namespace vant
