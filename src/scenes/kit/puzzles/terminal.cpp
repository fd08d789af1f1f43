/*
 * Builds a computer with a password, a shelf and a poster for its Easter eggs, a clue, and a
 * server port for the USB stick. CogePassword and Mision2 sit on the computer and share its
 * screen, and the steps are kept apart by switching colliders: the keyboard's and the port's are
 * off at first, while the one for waking the computer is on. A handle can't be used until its box
 * is enabled, so the port's box goes back to the caller in the Terminal.
 */
#include "scenes/kit/puzzles/terminal.h"

#include "platform/materials.h"
#include "player/interaction/InteractableStaticScript.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/puzzles/trinkets.h"

namespace vant {
namespace {

// The number of entries that `huevos` is given; none of them is filled in here.
constexpr int kPictureLinkCount = 26;
/// A downloaded picture 512 pixels wide comes out as wide as the poster.
constexpr float kPosterUnits = 10.24f;
constexpr float kPosterMetres = 0.9f;

Shapes computerModel() {
    Shapes model;
    model.paint(paints::plastic).box({0.12f, 0.012f, -0.1f}, {0.26f, 0.024f, 0.2f}, 0.008f);
    model.box({0.12f, 0.08f, -0.13f}, {0.08f, 0.14f, 0.05f}, 0.01f);
    model.box({0.12f, 0.35f, -0.11f}, {0.62f, 0.44f, 0.1f}, 0.018f);
    model.glow(0x04170c).box({0.12f, 0.355f, -0.06f}, {0.56f, 0.37f, 0.004f});
    model.paint(paints::plastic).box({-0.33f, 0.22f, -0.06f}, {0.2f, 0.44f, 0.42f}, 0.012f);
    model.paint(paints::charcoal).box({-0.33f, 0.37f, 0.15f}, {0.15f, 0.035f, 0.006f});
    for (int vent = 0; vent < 5; ++vent)
        model.box({-0.33f, 0.05f + 0.022f * float(vent), 0.15f}, {0.14f, 0.008f, 0.004f});
    model.glow(paints::green).cylinder({{-0.33f, 0.27f, 0.152f}, kAlongZ}, 0.014f, 0.008f);

    model.paint(paints::plastic).box({0.12f, 0.01f, 0.17f}, {0.48f, 0.02f, 0.17f}, 0.006f);
    model.paint(paints::charcoal).box({0.12f, 0.024f, 0.23f}, {0.22f, 0.012f, 0.024f});
    // Lays out three rows of thirteen: the remainder gives the column and the quotient the row.
    // Key 15 is in column 2 of row 1, at x -0.016 and z 0.155. Keys are 0.027 wide at steps of
    // 0.034, which leaves gaps of 7 mm.
    for (int key = 0; key < 13 * 3; ++key) {
        model.box({-0.084f + 0.034f * float(key % 13), 0.024f, 0.12f + 0.035f * float(key / 13)},
                  {0.027f, 0.012f, 0.027f});
    }
    return model;
}

// Fills the manager's list of trinkets in number order, so an index into `eastersItems` is also
// the number given to trinketModel. All of them start hidden.
void addEasterEggs(CogePassword& password, const TerminalPlaces& places) {
    Object& shelf = placeObject("EasterShelf", places.shelf);
    Shapes board;
    // The board's centre is half its thickness below the origin, so its top is at height 0 and the
    // trinkets stand on it without an offset.
    board.paint(0x8a6238).box({0, -0.015f, 0.11f}, {1.8f, 0.03f, 0.22f}, 0.005f);
    board.paint(paints::charcoal).mirrored([&] {
        board.taperedBox({{0.7f, -0.09f, 0.08f}, {0, 0, 180}}, {0.02f, 0.12f, 0.16f}, {0.02f, 0.02f}, 0, {0, -0.07f});
    });
    showModel(shelf, board, "wood");
    for (int number = 0; number < kTrinketCount; ++number) {
        // Only one egg is ever shown, so they can share five places.
        Object& trinket = addPart(shelf, "Trinket", trinketModel(number), {0.33f * float(number % 5 - 2), 0, 0.11f});
        trinket.setLocalScale(Vec3(1.3f));
        trinket.setActive(false);
        password.eastersItems.push_back(trinket);
    }

    Object& poster = placeObject("EasterPoster", places.picture).addChild("Picture", {0, 0, 0.01f}, euler(kToFront));
    // The picture is drawn 10.24 units wide and scaled by 0.9 / 10.24, about 0.088, to be 0.9 m
    // wide on the wall.
    poster.setLocalScale(Vec3(kPosterMetres / kPosterUnits));
    password.ZonaPared = poster.add<PictureRenderer>(Vec2(kPosterUnits), namedMaterial("landscape")->texture());
    password.huevos.resize(kPictureLinkCount);
}

// Builds the port in layers: the plate, a stick that is hidden until it is plugged in, a cover
// over the socket, and the handle behind the cover. Returns the handle's box, which is still
// disabled.
BoxCollider& addServerPort(CogePassword& password, const Placement& at) {
    Object& plate = placeObject("ServerPlate", at);
    Shapes model;
    model.paint(paints::casing).box({0, 0, 0.015f}, {0.42f, 0.34f, 0.03f}, 0.008f);
    model.glow(paints::green).box({0, -0.04f, 0.03f}, {0.09f, 0.05f, 0.004f});
    model.paint(paints::black).box({0, -0.04f, 0.032f}, {0.07f, 0.03f, 0.004f});
    showModel(plate, model);
    addLettering(plate, "Terminal/portSign", {0, 0.115f, 0.033f}, 0.042f, paints::amber, {0.39f, 0.07f});

    Shapes stick;
    stick.paint(paints::red).box({0, 0, 0.05f}, {0.05f, 0.022f, 0.1f}, 0.005f);
    stick.glow(paints::amber).box({0, 0, 0.1f}, {0.02f, 0.01f, 0.006f});
    password.usbInfectado = addPart(plate, "PluggedStick", stick, {0, -0.04f, 0.03f});
    password.usbInfectado->setActive(false);

    Object& cover = plate.addChild("ServerCover", {0, -0.04f, 0.06f});
    showModel(cover, Shapes().box({}, {0.3f, 0.2f, 0.06f}, 0.008f), "hazard");
    // This trigger is larger than the port's handle on every side, so while the cover is there it
    // is what the player meets, along with the message that the port is sealed.
    cover.add<BoxCollider>(Vec3(0.46f, 0.44f, 0.16f)).setTrigger(true);
    cover.add<InteractableStaticScript>().interactionString = "Terminal/portSealed";
    password.TorreDesp2 = cover;

    auto& port = addHandle(plate, "ServerPort", {0, -0.04f, 0.05f}, {0.4f, 0.34f, 0.1f},
                           {.prompt = "Terminal/plugIn",
                            .once = true,
                            .needs = eInventoryItems::USBKEY,
                            .usesUp = true,
                            .sound = "MachineWork"});
    port.ActivationEvent.add(password, &CogePassword::IntroduceUSB);
    // Once the stick is in, the handle has nothing left to offer, so its box goes off again and no
    // longer catches the player's aim.
    port.ActivationEvent.add([box = Ref(boxOf(port))] { box->enabled = false; });
    // The port begins out of use even apart from the cover; whoever holds the returned box has to
    // enable it.
    boxOf(port).enabled = false;
    return boxOf(port);
}

// Puts two handles on the same computer, one for waking it and one for typing. Their boxes overlap
// almost entirely, so each is switched off when its part is over.
Mision2& addControls(CogePassword& password) {
    Object& computer = password.object();
    auto& keyboard =
        addHandle(computer, "TerminalKeyboard", {0.05f, 0.28f, 0.02f}, {0.84f, 0.62f, 0.56f},
                  {.prompt = "Terminal/type", .needs = eInventoryItems::USBKEY, .refusal = "Terminal/needsStick"});
    keyboard.ActivationEvent.add(password, &CogePassword::SacaTeclado);

    auto& mission = computer.add<Mision2>();
    mission.tecladoPass = boxOf(keyboard);
    mission.tecladoPass->enabled = false;
    mission.textInfo =
        addLettering(computer, "Terminal/clocks", {0.12f, 0.355f, -0.055f}, 0.04f, paints::amber, {0.52f, 0.33f})
            .object();
    mission.textInfo->setActive(false);

    auto& wake = addHandle(computer, "Terminal", {0.05f, 0.28f, 0.02f}, {0.8f, 0.58f, 0.52f},
                           {.prompt = "Terminal/wake", .sound = "KeyPress"});
    wake.ActivationEvent.add(mission, &Mision2::PCUsado);
    // Added after PCUsado, as it looks at whether the clocks are showing by then. They occupy the
    // same spot on the screen as the password line, so the prompt is left blank when they are on,
    // or the two texts would run into each other.
    wake.ActivationEvent.add(mission, [&mission, screen = password.Ordenador, box = Ref(boxOf(wake))] {
        box->enabled = false;
        screen->text = mission.textInfo->isActive() ? "" : "Password: ";
    });
    // After the right password the keyboard's box is disabled, so the player can't start typing
    // again.
    password.passwordAccepted.add([box = mission.tecladoPass] { box->enabled = false; });
    return mission;
}

}  // namespace

Terminal addTerminal(const TerminalPlaces& places) {
    const Wiring wiring;
    Object& computer = placeObject("TerminalComputer", places.computer);
    showModel(computer, computerModel());
    computer.add<AudioSource>();

    auto& password = computer.add<CogePassword>();
    // Has to be set before addControls, which copies this reference into the handler for waking
    // the computer.
    password.Ordenador =
        addLettering(computer, "Terminal/asleep", {0.12f, 0.355f, -0.055f}, 0.05f, paints::green, {0.52f, 0.33f});
    password.PassOrdenador = addClue("PasswordClue", places.clue, "Terminal/clue");
    password.siPass = "PuzzleOK";
    password.noPAss = "error";
    addEasterEggs(password, places);
    BoxCollider& port = addServerPort(password, places.serverPort);
    return {password, addControls(password), port};
}

}  // namespace vant
