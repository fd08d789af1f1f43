/*
 * Builds the overlays of a level: cinema bars, curtain, fader, timers, hint line, day text and
 * skip button. It makes them and stores references in the game's own objects, which show, hide and
 * fill them later. Sorting orders decide what covers what, so a change of layer changes what a
 * fade hides. The cinema frame has to come first, because it creates the projectionist that the
 * skip button calls.
 */
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "flow/game/GestorPistas.h"
#include "platform/audio.h"
#include "player/ui/UIEffects.h"
#include "scenes/kit/stage/Projectionist.h"
#include "scenes/kit/stage/stage_parts.h"

namespace vant {

using namespace style;

namespace {

// Share of the screen's height for one bar: two of them leave 81 percent for the picture.
constexpr float kBarShare = 0.095f;
constexpr float kDayTextSize = 64;
constexpr float kTimerSize = 50;

void addCinemaFrame(LevelStage& stage) {
    // One below the fader, so that a fade to black covers the bars and the curtain stays behind
    // it.
    Object& frame = screen("CinemaFrame", screenOrder::Cinema - 1);
    Object& bars = frame.addChild("Bars");
    rectOf(wash(bars, "Top", colors::black).object()).span({0, 1 - kBarShare}, {1, 1});
    rectOf(wash(bars, "Bottom", colors::black).object()).span({0, 0}, {1, kBarShare});
    bars.setActive(false);
    Object& curtain = wash(frame, "Curtain", colors::black).object();
    curtain.setActive(false);

    // Sits on the frame and not on the bars, since it switches the bars on and off and has to go
    // on running while they are hidden.
    stage.projectionist = frame.add<Projectionist>();
    stage.projectionist->game = stage.game;
    stage.projectionist->bars = bars;
    stage.projectionist->curtain = curtain;

    UIEffects& background = addFader("CinemaBackground", screenOrder::Cinema, colors::black);
    background.desactiva = true;
    stage.game->mGesPistas->CinemaFondo = background;
}

void addHintLine(GameGestor& game, Object& area) {
    Picture& box = wash(area, "HintLine", kBackdrop.withAlpha(0.8f));
    box.cornerRadius = kCornerRadius;
    game.pistasFondo = box;
    game.pistas = hudText(box.object(), "");
    // The projectionist fits the box to the text, so the text must keep its size for the
    // measurement to hold.
    game.pistas->style.shrinksToFit = false;
    // The box is 44 wider than the measured text and these margins take 40, so 4 are left over and
    // the lines do not break anew.
    rectOf(game.pistas->object()).fill({20, 20, 0, 0});
}

Label& addTimerText(Object& parent, std::string name) {
    Label& timer = hudText(parent, "", kTimerSize);
    timer.object().name = std::move(name);
    timer.style.bold = true;
    timer.color = kAccent;
    return timer;
}

void addTimers(const LevelStage& stage) {
    // Under the cinema background, so that an ending hides a countdown that is still running.
    Object& area = safeArea(screen("Timers", screenOrder::Meters));
    stage.game->tempSecon = at(addTimerText(area, "Timer"), anchor::top, {0, -112}, {260, 64});

    Object& corridor = at(area.addChild("CorridorTimer"), anchor::top, {0, -112}, {150, 64});
    at(icon(corridor, Icon::Clock, 44, kAccent), anchor::left);
    stage.cinema->contTxt = at(addTimerText(corridor, "Seconds"), anchor::right, {}, {100, 64});
    // Refers to the whole group, so switching it takes the clock icon and the seconds together.
    stage.cinema->contImg = corridor;
    corridor.setActive(false);
}

void addSkipButton(const LevelStage& stage, Object& area) {
    Button& skip = at(button(area, "Stage/skip", Icon::Skip), anchor::topRight, {-24, -8}, {190, 54});
    skip.object().name = "Skip";
    // Space and the pad's south button work without focus.
    skip.takesFocus = false;
    shortcut(skip.object(), Key::Space, PadButton::South);
    // Does nothing while the cinema is already closing, as endCodedCutscene checks for that first.
    skip.clicked.add(stage.projectionist, &Projectionist::endCodedCutscene);
    skip.object().setActive(false);
    stage.game->botonSkip = skip.object();
}

}  // namespace

// Gives each fader a screen of its own, so that its sorting order can place it between other
// screens. It starts clear and lets the pointer through, so it can stay active without being
// noticed.
UIEffects& addFader(std::string name, int sortingOrder, Color color) {
    Object& sheet = wash(screen(name + "Screen", sortingOrder), name, color).object();
    auto& group = sheet.add<FadeGroup>();
    group.alpha = 0;
    group.blocksPointer = false;
    return sheet.add<UIEffects>();
}

void addCaptions(LevelStage& stage) {
    addCinemaFrame(stage);
    addTimers(stage);

    Object& area = safeArea(screen("Captions", screenOrder::Captions));
    addHintLine(*stage.game, area);
    // The place given here is provisional: the projectionist moves and scales this text every late
    // frame. At its in-play scale of 0.56, size 64 comes out at about 36.
    Label& day = at(title(area, ""), anchor::center, {}, {940, 170});
    day.object().name = "DayText";
    day.style.size = kDayTextSize;
    stage.game->diaEmpezado = day;
    stage.game->controlReturned.add([] { audio::play("NewDay"); });
    addSkipButton(stage, area);
}

}  // namespace vant
