/*
 * Builds a console and the screen of its minigame, in which one button stops the markers of three
 * bars. GestorMiniSlider holds the rules; the code here creates the sliders and icons, stores them
 * in its fields and colours the icons after each press. Using the console starts the game and then
 * opens the screen. The game's closed event shuts the screen again, and an interrupted screen
 * stops the game.
 */
#include "platform/input/devices.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/picture.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"
#include "puzzles/missions/GestorMiniSlider.h"
#include "scenes/kit/puzzles/missions.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

constexpr Vec2 kBarSize{84, 270};

/// A channel with its safe zone and, above it, the icon of its outcome. Only the marker is the slider's own object,
/// which the rules show while that bar is in play.
void addBar(Object& bars, int number, Ref<Slider>& slider, Ref<Picture>& status) {
    Object& lane = sized(bars.addChild("Lane"), {150, 360});
    status = at(icon(lane, Icon::Bolt, 40), anchor::top);
    at(caption(lane, "Hacking/bar" + std::to_string(number)), anchor::bottom, {}, {150, 28});

    Picture& channel = at(wash(lane, "Channel", kBackdrop), anchor::bottom, {0, 36}, kBarSize);
    channel.borderWidth = 1;
    channel.borderColor = kLine;
    // The zone's share of the channel is kPassBelow over kTop, and the slider's range also ends at
    // kTop. Both use one scale, so the zone's edge shows the limit that the rules apply.
    rectOf(wash(channel.object(), "SafeZone", kSuccess.withAlpha(0.45f)).object())
        .span({0, 0}, {1, GestorMiniSlider::kPassBelow / GestorMiniSlider::kTop});

    Object& marker = wash(channel.object(), "Bar", kAccent.withAlpha(0.08f)).object();
    slider = marker.add<Slider>();
    slider->vertical = true;
    // The player must not drag the marker, since the game is about stopping it in time.
    slider->interactable = slider->tintsItself = false;
    slider->setRange(0, GestorMiniSlider::kTop);
    slider->handle = rectOf(at(wash(marker, "Marker", kAccent), anchor::center, {}, {kBarSize.x + 24, 8}).object());
    marker.setActive(false);
}

PuzzleScreen& addScreen(GestorMiniSlider& game) {
    const Window panel = window(screen("Hacking", PuzzleScreen::kOrder), "HackingScreen", "Hacking/title", 640);
    text(panel.body, "Hacking/how");
    Object& bars = row(panel.body);
    addBar(bars, 1, game.mSlide1, game.imSlide1);
    addBar(bars, 2, game.mSlide2, game.imSlide2);
    addBar(bars, 3, game.mSlide3, game.imSlide3);
    game.greeIcon = spriteOf(Icon::Bolt);
    game.redIcon = spriteOf(Icon::Close);

    Button& stop = button(row(panel.body), "Hacking/stop", Emphasis::Primary);
    stop.object().name = "HackingStop";
    shortcut(stop.object(), Key::E, PadButton::South);
    stop.clicked.add(game, &GestorMiniSlider::UpdateSlide);

    // Copied after the addBar calls, because those fill the game's references. Taken earlier, the
    // copies would be empty.
    const std::array icons{game.imSlide1, game.imSlide2, game.imSlide3};
    // Added after UpdateSlide, because it colours the icons by the result of that press. When
    // stepSlider has become 2, bar 1 turns green. A pending "LanzaVideo" call stands for the last
    // bar passed and turns all three green. Success is checked second, so it wins over a red
    // icon's colour.
    stop.clicked.add(game, [&game, icons] {
        const bool isLastPassed = game.isCallPending("LanzaVideo");
        for (int bar = 1; bar <= int(icons.size()); ++bar) {
            Picture& status = *icons[bar - 1];
            if (status.sprite == game.redIcon) status.color = kDanger;
            if (bar < game.stepSlider || isLastPassed) status.color = kSuccess;
        }
    });
    // The tints would otherwise still be there when the screen is next opened.
    game.closed.add([icons] {
        for (const Ref<Picture>& status : icons) status->color = kText;
    });

    game.CVMinigame = panel.root;
    panel.root.setActive(false);
    return panel.root.add<PuzzleScreen>();
}

void buildConsole(Object& console, GestorMiniSlider& game) {
    Shapes model;
    model.paint(paints::casing).taperedBox({0, 0.45f, 0}, {1.1f, 0.9f, 0.45f}, {1.2f, 0.6f}, 0.02f);
    model.box({0, 1.32f, -0.22f}, {1.2f, 0.86f, 0.14f}, 0.02f);
    model.paint(paints::charcoal).box({{0, 0.93f, 0.06f}, {12, 0, 0}}, {1.1f, 0.06f, 0.44f}, 0.01f);
    model.glow(0x061a24)
        .box({0, 1.52f, -0.15f}, {1.06f, 0.32f, 0.006f})
        .box({0, 1.18f, -0.15f}, {1.06f, 0.26f, 0.006f});
    // The faders stand 0.3 m apart, tilted 12 degrees like the desk under them. Their knobs are
    // staggered at z = -0.07, 0 and 0.07.
    for (int fader = -1; fader <= 1; ++fader) {
        model.group({{0.3f * float(fader), 0.965f, 0.06f}, {12, 0, 0}}, [&] {
            model.glow(paints::green).box({}, {0.02f, 0.004f, 0.3f});
            model.glow(paints::amber).box({0, 0.015f, 0.07f * float(fader)}, {0.1f, 0.03f, 0.04f}, 0.006f);
        });
    }
    showModel(console, model, "metal");
    addBulk(console, {1.2f, 1.75f, 0.6f});
    // The lettering lies 4 mm in front of the glowing panel's face, which is at z = -0.147, so the
    // two surfaces do not coincide.
    game.TextTeleport = addLettering(console, "Hacking/uplink", {0, 1.52f, -0.143f}, 0.11f, paints::cyan, {1, 0.28f});
    game.TextTeleport2 =
        addLettering(console, "Hacking/waiting", {0, 1.18f, -0.143f}, 0.08f, paints::amber, {1, 0.22f});
}

}  // namespace

HackingPanel addHackingPanel(const Placement& at) {
    const Wiring wiring;
    Object& console = placeObject("HackingPanel", at);
    auto& game = console.add<GestorMiniSlider>();
    game.parado = true;
    buildConsole(console, game);

    PuzzleScreen& panel = addScreen(game);
    game.closed.add(panel, &PuzzleScreen::close);
    // Pending calls are dropped first, so that a delayed step such as "LanzaVideo" cannot run
    // after the player has been taken off the screen.
    panel.interrupted.add(game, [&game] {
        game.cancelAllCalls();
        game.canPlay = false;
        game.MalValor();
    });

    auto& use = makeUsable(console, {.prompt = "Hacking/use", .refusal = "Hacking/locked", .sound = "KeyPress"});
    use.ActivationEvent.add(game, &GestorMiniSlider::Iniciando);
    use.ActivationEvent.add(panel, &PuzzleScreen::open);
    return {game, use};
}

}  // namespace vant
