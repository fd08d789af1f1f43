/*
 * Builds two teleport pads that share one menu and one ControlTelePort. A console's press brings
 * the terminal's state up to date, greys out the icon of the place where the player is, chooses
 * the button that gets the focus and opens the menu; a destination button closes the menu and
 * passes its number to Destino. The menu and its buttons are built before the pads, as the
 * consoles need the menu, and the office pad comes before the base pad because the first one
 * supplies the terminal's pipes.
 */
#include "scenes/kit/puzzles/teleport.h"

#include "flow/game/GameGestor.h"
#include "platform/particles.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/picture.h"
#include "puzzles/effects/EmissiveBloomController.h"
#include "scenes/kit/player/player_kit.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

constexpr float kPadHeight = 0.1f;

Shapes padModel() {
    Shapes model;
    model.sides(24)
        .paint(paints::charcoal)
        .cone({0, kPadHeight / 2, 0}, 1.1f, kPadHeight, 0.98f)
        .cone({0, 2.56f, 0}, 0.85f, 0.28f, 1.05f);
    model.paint(paints::steel).cylinder({0, kPadHeight, 0}, 0.72f, 0.01f);
    // The two posts stand behind the middle of the pad and carry the hood, leaving the front open
    // for stepping off.
    model.mirrored([&] {
        model.paint(paints::casing).box({{0.72f, 1.25f, -0.66f}, {0, -47, 0}}, {0.26f, 2.5f, 0.18f}, 0.03f);
    });
    return model;
}

/// What glows while the teleport has power.
MeshRenderer& addPipes(Object& pad) {
    Shapes model;
    model.sides(24).torus({0, kPadHeight + 0.01f, 0}, 0.8f, 0.025f).torus({0, 2.41f, 0}, 0.7f, 0.03f);
    model.sides(8).mirrored([&] { model.cylinder({0.63f, 1.26f, -0.58f}, 0.035f, 2.3f); });
    const MaterialPtr material = makeMaterial(Color::hex(0x0c2a33));
    material->setEmission(Color::hex(paints::cyan) * 0.5f);
    auto& pipes = pad.addChild("Pipes").add<MeshRenderer>(model.mesh(), material);
    pipes.object().add<EmissiveBloomController>().emissiveRenderer = pipes;

    const Color mote = Color::hex(paints::cyan);
    // The motes rise for 2 to 3 seconds at 0.4 to 0.7 m/s, so even the fastest climbs 2.1 m and
    // fades out below the hood at 2.42. Starting and ending transparent keeps them from popping in
    // and out.
    pad.addChild("Motes", {0, kPadHeight, 0})
        .add<ParticleEmitter>(ParticleStyle{.rate = 12,
                                            .lifetime = {2, 3},
                                            .box = {1.1f, 0, 1.1f},
                                            .aim = kUp,
                                            .speed = {0.4f, 0.7f},
                                            .size = {0.02f, 0.05f},
                                            .colors = {mote.withAlpha(0), mote, mote.withAlpha(0)}});
    return pipes;
}

// Each pad has its own console, but both open the same menu, so whatever differs between them is
// set at the press and not when the menu is built.
void addConsole(Object& pad, std::string name, PuzzleScreen& menu, ControlTelePort& terminal, bool isInOffice) {
    Object& console = pad.addChild(std::move(name), {-0.95f, 0, 0.85f});
    Shapes model;
    model.paint(paints::casing).taperedBox({0, 0.55f, 0}, {0.3f, 1.1f, 0.26f}, {0.16f, 0.12f}, 0.015f);
    showModel(console, model, "metal");
    Shapes head;
    head.paint(paints::charcoal)
        .box({}, {0.48f, 0.34f, 0.06f}, 0.012f)
        .glow(0x06222c)
        .box({0, 0, 0.03f}, {0.42f, 0.28f, 0.004f});
    addLettering(addPart(console, "Head", head, {0, 1.22f, 0.03f}, {-25, 0, 0}), "Teleport/title", {0, 0, 0.035f},
                 0.06f, paints::cyan, {0.4f, 0.24f});
    console.add<BoxCollider>(Vec3(0.48f, 1.42f, 0.3f), Vec3(0, 0.71f, 0));

    makeUsable(console, {.prompt = "Teleport/use", .sound = "KeyPress"})
        .ActivationEvent.add(terminal, [&terminal, menu = Ref(menu), isInOffice] {
            // A catch in the base brings the player back without a trip.
            if (isInOffice) terminal.ResetPosactual();
            // Has to come after the reset above, which can change the position that decides which
            // icon is grey. Both icons are set each time, for the last press may have been at the
            // other pad.
            terminal.vantor->color = terminal.posActual == ControlTelePort::kOffice ? colors::grey : kText;
            terminal.haldX->color = terminal.posActual == ControlTelePort::kBase ? colors::grey : kText;
            terminal.object().setActive(true);
            // Suggests the likely next step: from the office the base, from the base the office,
            // and once `detonado` is set, freedom from either. The strings have to match the names
            // that addTeleport gives its buttons.
            const char* onward = GameGestor::Instance->detonado ? "ToFreedom" : isInOffice ? "ToBase" : "ToOffice";
            // The menu is still inactive here, so the search has to include inactive objects. The
            // focus is chosen before open() so that it already applies when the window appears.
            menu->object().getInChildren<Panel>(Search::IncludingInactive)->firstFocus =
                menu->object().findDescendant(onward)->get<Button>();
            menu->open();
        });
}

/// Gives the point where the player arrives.
Object& addPad(const std::string& place, const Placement& at, PuzzleScreen& menu, ControlTelePort& terminal) {
    Object& pad = placeObject(place + "Pad", at);
    showModel(pad, padModel(), "metal");
    pad.add<BoxCollider>(Vec3(1.5f, kPadHeight, 1.5f), Vec3(0, kPadHeight / 2, 0));
    // The posts get boxes of their own, so the space between them stays free to stand in.
    for (const float x : {-0.72f, 0.72f}) pad.add<BoxCollider>(Vec3(0.26f, 2.5f, 0.26f), Vec3(x, 1.25f, -0.66f));
    pad.add<AmbientSound>().group = "AmbientElectric";
    MeshRenderer& pipes = addPipes(pad);
    // The terminal refers to a single set of pipes, so the first pad built wins and the second
    // leaves it alone.
    if (!terminal.tuberia) terminal.tuberia = pipes;
    // The place's name also decides the console's behaviour: only "Office" resets the position on
    // a press, so renaming that pad would change more than its objects.
    addConsole(pad, place + "Teleport", menu, terminal, place == "Office");
    // The arrival point is on top of the pad, 0.1 above the floor, and faces the way the pad does.
    return addStandingPoint(place + "Arrival", Pose{pad.pointToWorld(kUp * kPadHeight), pad.rotation()});
}

/// Gives the button's icon, which is what greys out.
Picture& addDestination(const Window& window, ControlTelePort& terminal, const std::string& name, Icon symbol,
                        int destination) {
    Button& choice = sized(button(window.body, "Teleport/" + name, symbol), {0, kRowHeight});
    choice.object().name = name;
    // Closing is added before the trip, so the menu is already on its way out when Destino runs.
    choice.clicked.add(window.root.get<PuzzleScreen>(), &PuzzleScreen::close);
    choice.clicked.add(terminal, &ControlTelePort::Destino, destination);
    return *choice.object().findDescendant("Icon")->get<Picture>();
}

}  // namespace

ControlTelePort& addTeleport(GameGestor& game, const Placement& officePad, const Placement& basePad) {
    const Wiring wiring;
    // Active from the start with only its window hidden, so that it has had its first frame before any card is found.
    auto& terminal = screen("TeleportMenu", PuzzleScreen::kOrder).add<ControlTelePort>();
    const Window menu = window(terminal.object(), "Destinations", "Teleport/title", 560);
    auto& holder = menu.root.add<PuzzleScreen>();
    closeButton(menu).clicked.add(holder, &PuzzleScreen::close);
    terminal.vantor = addDestination(menu, terminal, "ToOffice", Icon::Home, ControlTelePort::kOffice);
    terminal.haldX = addDestination(menu, terminal, "ToBase", Icon::Bolt, ControlTelePort::kBase);
    // Freedom's icon gets its colour here once, since the consoles only recolour the other two.
    addDestination(menu, terminal, "ToFreedom", Icon::Globe, ControlTelePort::kFreedom).color = kText;
    menu.root.setActive(false);

    terminal.apgado = makeMaterial(Color::hex(0x20262c));
    // Each assignment stores one arrival point twice, in the terminal and in the game, so that
    // both refer to the same object.
    game.Teleport = terminal.destVanto = addPad("Office", officePad, holder, terminal);
    game.Haldoracion = terminal.destHaldx = addPad("Base", basePad, holder, terminal);
    game.miTeleport = terminal;
    return terminal;
}

}  // namespace vant
