/*
 * Builds three coloured cables and their wall panels, and stores both in a GestorCables, which the
 * panels call when used. addCablePanels is the way in: it lays the cables first, then makes the
 * panels, each on the common base from addPanel. The green panel takes a battery and the other two
 * get a lever, but the control flow is alike: a use fires ActivationEvent, which calls a
 * GestorCables method.
 */
#include "platform/physics/collider.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/ui/picture.h"
#include "platform/ui/slider.h"
#include "puzzles/hive/ControlPanel.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/puzzles/power_parts.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

constexpr uint32_t kGreen = 0x30e060, kYellow = 0xffe030, kOrange = 0xff7018;
constexpr float kCableRadius = 0.075f;
constexpr Vec2 kDisplayUnits{480, 400};

// The base colour is darkened to 38 percent of the way from black to the cable's own, and the full
// colour goes to the pulses, so they stand out against it. The flow speed starts at 0: a new cable
// shows no movement until somebody raises _FlowSpeed.
MeshRenderer& addCable(std::string name, const std::vector<Vec3>& corners, uint32_t color) {
    const MeshPtr mesh = Shapes().sides(6).tube(corners, kCableRadius).mesh();
    // The shader's pulses run along u, and a tube counts its length in v.
    for (Vertex& vertex : mesh->vertices) vertex.uv = {vertex.uv.y, vertex.uv.x};
    // The vertices were edited in place after the mesh was made, so the mesh has to be told.
    mesh->markChanged();

    const MaterialPtr material = makeShaderMaterial("flow");
    material->setColor(lerp(colors::black, Color::hex(color), 0.38f));
    material->setColor("_FlowColor", Color::hex(color));
    material->setFloat("_FlowSpeed", 0);
    return createObject(std::move(name)).add<MeshRenderer>(mesh, material);
}

// A slider used as a gauge: it takes no input and leaves its colours alone, and only its value
// moves the fill over the faint track. With tracks 44 high, the heights 36, 98 and 160 used below
// leave 18 units between bars.
Slider& addBar(Object& display, float y, uint32_t color) {
    Picture& track = at(wash(display, "Bar", Color::hex(color, 0.16f)), anchor::bottomLeft, {28, y}, {300, 44});
    auto& bar = track.object().add<Slider>();
    bar.interactable = bar.tintsItself = false;
    bar.fill = rectOf(wash(track.object(), "Fill", Color::hex(color)).object());
    return bar;
}

void addDisplay(ControlPanel& panel, const std::string& title, uint32_t color) {
    // The steel front ends at z 0.12, so the face at 0.125 floats 5 mm before it and does not
    // flicker into it. The shift of 0.13 in x keeps the other side free for the lamp and for the
    // lever or battery, which sit at x -0.41.
    Object& display = worldScreen(panel.object().addChild("Face", {0.13f, 0, 0.125f}, euler(kToFront)), "Display",
                                  kDisplayUnits, 0.76f);
    wash(display, "Glass", kBackdrop);
    Label& name = at(heading(display, title), anchor::top, {0, -14}, {450, 60});
    name.color = Color::hex(color);
    name.style.size = 38;
    panel.onOff = at(text(display, ""), anchor::top, {0, -84}, {440, 70});
    panel.onOff->style.size = 54;
    panel.onOff->style.bold = true;
    panel.greenBar = addBar(display, 160, kGreen);
    panel.yellowBar = addBar(display, 98, kYellow);
    panel.orangeBar = addBar(display, 36, kOrange);
    panel.imgCamera = at(icon(display, Icon::Camera, 96, kLine), anchor::bottomRight, {-28, 72});
}

// References to the two components a caller still has to wire; the objects themselves belong to
// the scene.
struct PanelParts {
    ControlPanel& panel;
    TarnInteraccionActivar& use;
};

// The name also forms the text keys: "Green" gives the object "GreenPanel", the title
// "Cables/Green" and the prompt "Cables/useGreen", so a new name needs texts to match. Prompt and
// sound in the options are overwritten here; callers set just the item and the refusal.
PanelParts addPanel(const std::string& name, const Placement& at, uint32_t color, UseOptions options) {
    Object& root = placeObject(name + "Panel", at);
    Shapes model;
    model.paint(paints::steel).box({0, 0, 0.06f}, {1.14f, 0.78f, 0.12f}, 0.02f);
    model.glow(color).box({0, 0.41f, 0.06f}, {1.14f, 0.04f, 0.1f}).box({0, -0.41f, 0.06f}, {1.14f, 0.04f, 0.1f});
    model.paint(paints::black).box({-0.41f, -0.1f, 0.12f}, {0.18f, 0.4f, 0.02f});
    showModel(root, model);
    // As high as the panel with its two glowing strips, which reach 0.43 m above and below the
    // middle. Being a trigger, it stops nobody.
    root.add<BoxCollider>(Vec3(1.14f, 0.86f, 0.2f), Vec3(0, 0, 0.1f)).setTrigger(true);

    auto& panel = root.add<ControlPanel>();
    panel.matOn = makeUnlitMaterial(Color::hex(color));
    panel.matOff = makeUnlitMaterial(lerp(colors::black, Color::hex(color), 0.25f));
    panel.miMesh =
        root.addChild("Lamp").add<MeshRenderer>(Shapes().sphere({-0.41f, 0.23f, 0.12f}, 0.06f).mesh(), panel.matOff);
    addDisplay(panel, "Cables/" + name, color);
    options.prompt = "Cables/use" + name;
    options.sound = "Switch";
    return {panel, makeUsable(root, options)};
}

// The origin is the foot of the lever, set on the front of the black plate that addPanel paints at
// the same x and y.
void addLever(Object& panel) {
    Shapes lever;
    lever.paint(paints::steel).limb({0, 0, 0}, {0, 0.1f, 0.12f}, 0.015f, 0.015f);
    addPart(panel, "Lever", lever.glow(paints::red).sphere({0, 0.11f, 0.13f}, 0.035f), {-0.41f, -0.1f, 0.12f});
}

/// The battery stays in it, so the cable can be switched on again after the alarm has cut it.
void addGreenPanel(GestorCables& cables, const Placement& at) {
    const auto [panel, use] = addPanel(
        "Green", at, kGreen, {.needs = eInventoryItems::KEYCARD, .usesUp = true, .refusal = "Cables/noBattery"});
    Object& battery = addPart(panel.object(), "FittedBattery",
                              Shapes().glow(kGreen).box({}, {0.13f, 0.26f, 0.1f}, 0.015f), {-0.41f, -0.1f, 0.15f});
    // Hidden until the first successful use, whose event shows it by calling setActive with the
    // bound value true.
    battery.setActive(false);
    use.ActivationEvent.add(battery, &Object::setActive, true);
    use.ActivationEvent.add(use, &TarnInteraccionActivar::ChangeRequired);
    use.ActivationEvent.add(cables, &GestorCables::ActivadoVerde);
    use.ActivationFailureEvent.add(panel, &ControlPanel::DelayHint);
    cables.panelGreen = panel;
}

// The operation is the GestorCables method that a use of this panel calls. The empty options name
// no item and no refusal, unlike those of the green panel.
ControlPanel& addSwitchPanel(GestorCables& cables, const std::string& name, const Placement& at, uint32_t color,
                             void (GestorCables::*operation)()) {
    const auto [panel, use] = addPanel(name, at, color, {});
    addLever(panel.object());
    use.ActivationEvent.add(cables, operation);
    return panel;
}

}  // namespace

void addCablePanels(GestorCables& cables, const PowerPlan& plan) {
    cables.rendGreen = addCable("GreenCable", plan.green.corners, kGreen);
    cables.rendYellow = addCable("YellowCable", plan.yellow.corners, kYellow);
    cables.rendOrange = addCable("OrangeCable", plan.orange.corners, kOrange);
    addGreenPanel(cables, plan.green.panel);
    cables.panelYellow = addSwitchPanel(cables, "Yellow", plan.yellow.panel, kYellow, &GestorCables::ActivadoAmarillo);
    cables.panelOrange = addSwitchPanel(cables, "Orange", plan.orange.panel, kOrange, &GestorCables::ActivadoAlarma);
    // The alarm is on from the start.
    cables.panelOrange->callLater("ShowAlarm", 0, [panel = cables.panelOrange] { panel->ControlOrangeOff(true); });
    // Only the orange cable starts with running pulses; the other two keep the speed of 0 that
    // addCable gave them.
    cables.rendOrange->ownMaterial()->setFloat("_FlowSpeed", GestorCables::kFlowing);
}

}  // namespace vant
