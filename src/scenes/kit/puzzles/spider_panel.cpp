/*
 * Builds a desk and the screen on which the player picks a patrol route for each of two spiders.
 * PuzzleAracnido opens and closes the screen and holds the chosen routes, while GestorRutas takes
 * the clicks on spiders and letters and holds the drawings on the map. The two have to be linked
 * before the choices are added, for the summaries read the chosen routes through that link at
 * once. The map is drawn once, from where the guards' route stops are at that moment.
 */
#include "scenes/kit/puzzles/spider_panel.h"

#include "enemies/guards/GestorGuardias.h"
#include "platform/localization.h"
#include "platform/materials.h"
#include "platform/renderer/material.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/picture.h"
#include "puzzles/hive/GestorRutas.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/stage/stage.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

constexpr float kMapSide = 380;
constexpr std::array kSpiderColors{Color::hex(paints::cyan), Color::hex(0xff70c0)};

char letterOf(int route) { return char('A' + route); }

void buildDesk(Object& desk) {
    Shapes model;
    model.paint(paints::casing).taperedBox({0, 0.45f, 0}, {1.1f, 0.9f, 0.45f}, {1.3f, 0.6f}, 0.02f);
    model.paint(paints::charcoal).box({{0, 1.02f, 0}, {35, 0, 0}}, {1.3f, 0.08f, 0.66f}, 0.02f);
    showModel(desk, model, "metal");
    addBulk(desk, {1.3f, 1.2f, 0.6f});
    // The desk's top slopes by 35 degrees and the face leans back by 55, which together make the
    // right angle that lays the pane flat on the slope. Its origin is about 6 mm above the
    // surface, so the two don't flicker through each other.
    Object& face = desk.addChild("Face", {0, 1.058f, 0.026f}, euler(-55, 0, 0));
    addPane(face, "Screen", {}, {1.18f, 0.54f},
            makeUnlitMaterial(Color::hex(0x10384c), namedMaterial("hive")->texture()));
    addLettering(face, "Spiders/title", {0, 0, 0.005f}, 0.13f, paints::cyan, {1.1f, 0.45f});
}

// Draws one route as a closed loop, seen from above, and leaves it hidden. A route without stops
// gives an empty drawing.
Object& addDrawing(Object& map, const Refs<Object>& route, const Bounds& pen, Color color) {
    const auto onMap = [&](const Object& stop) {
        // Dividing by the pen's size gives -0.5 to 0.5 for a stop inside the pen, so a stop on its
        // right edge lands at x 190 from the map's centre. Height is dropped and z points up the
        // map. The pen needs some width and depth.
        const Vec3 offset = (stop.position() - pen.center()) / pen.size();
        return Vec2(offset.x, offset.z) * kMapSide;
    };
    Object& drawing = map.addChild("Route");
    for (size_t i = 0; i < route.size(); ++i) {
        // The remainder joins the last stop to the first again: with four stops, the leg from stop
        // 3 goes to stop 0.
        const Vec2 from = onMap(*route[i]), to = onMap(*route[(i + 1) % route.size()]), way = to - from;
        // A leg is a bar as long as the distance, centred between its stops and then turned. From
        // (0, 0) to (0, 95) it is 95 long, sits at (0, 47.5) and is turned by 90 degrees.
        Picture& leg = at(wash(drawing, "Leg", color), anchor::center, (from + to) / 2.0f, {length(way), 5});
        leg.object().setLocalAngles({0, 0, degrees(std::atan2(way.y, way.x))});
        // The larger dot marks the stop at which the route begins.
        at(wash(drawing, "Stop", color), anchor::center, from, Vec2(i == 0 ? 30 : 14)).cornerRadius = 15;
    }
    drawing.setActive(false);
    return drawing;
}

void addMap(Object& parent, GestorRutas& routes, const GestorGuardias& guards, const Bounds& pen) {
    constexpr int kGridLines = 7;
    Picture& map = sized(wash(parent, "Map", kBackdrop), Vec2(kMapSide));
    map.borderWidth = 2;
    map.borderColor = kLine;
    // Starts at 1 because the border already marks the edge: seven divisions need six lines each
    // way, about 54 units apart.
    for (int line = 1; line < kGridLines; ++line) {
        const float along = kMapSide * float(line) / kGridLines;
        at(wash(map.object(), "Grid", kControl), anchor::left, {along, 0}, {1, kMapSide});
        at(wash(map.object(), "Grid", kControl), anchor::bottom, {0, along}, {kMapSide, 1});
    }
    // The order matters: the first spider's routes come first, then the second's, so a drawing's
    // index is spider * kRoutesPerSpider + route.
    for (const auto* route :
         {&guards.ruta1, &guards.ruta2, &guards.ruta3, &guards.ruta1B, &guards.ruta2B, &guards.ruta3B}) {
        // Counts the drawings added so far, so `rutas` has to be empty at the start. Indices 0 to
        // 2 give the first colour and 3 to 5 the second.
        const Color color = kSpiderColors[routes.rutas.size() / GestorRutas::kRoutesPerSpider];
        routes.rutas.emplace_back(addDrawing(map.object(), *route, pen, color));
    }
    routes.rutas.front()->setActive(true);
}

void addChoices(Object& parent, GestorRutas& routes) {
    Object& choices = sized(column(parent), {400, kMapSide});
    Object& spiders = row(choices);
    Object& letters = row(choices);
    const std::array summaries{Ref(heading(choices, "")), Ref(heading(choices, ""))};
    // Rewrites both summaries from the current state, with the spider that isn't being edited
    // faded. It holds the references by value, since the buttons call it after this function has
    // returned.
    const auto showChoice = [&routes, summaries] {
        const std::array chosen{routes.mPuzzArac->spider1, routes.mPuzzArac->spider2};
        for (int spider = 0; spider < int(chosen.size()); ++spider) {
            const bool isActive = spider == routes.patrlActivo;
            summaries[spider]->text = fmt::format("{}: {} {}", translate(fmt::format("Spiders/spider{}", spider + 1)),
                                                  translate("Spiders/route"), letterOf(chosen[spider]));
            summaries[spider]->color = kSpiderColors[spider].withAlpha(isActive ? 1 : 0.45f);
        }
    };
    showChoice();

    for (int spider = 0; spider < int(summaries.size()); ++spider) {
        Button& pick = sized(button(spiders, fmt::format("Spiders/spider{}", spider + 1)), {188, kRowHeight});
        pick.object().name = fmt::format("PickSpider{}", spider + 1);
        pick.clicked.add(routes, &GestorRutas::PatrolActivado, spider);
        // Added after the handler that changes the selection, so that the summaries show the new
        // state and not the one before the click. The letters below keep the same order.
        pick.clicked.add(routes, showChoice);
    }
    for (int route = 0; route < GestorRutas::kRoutesPerSpider; ++route) {
        Button& pick = sized(button(letters, {letterOf(route)}), {121, kRowHeight});
        pick.object().name = fmt::format("Route{}", letterOf(route));
        pick.clicked.add(routes, &GestorRutas::Patrullas, route);
        pick.clicked.add(routes, showChoice);
    }

    Button& close = sized(backButton(choices, "Spiders/send"), {388, kRowHeight});
    close.object().name = "SpiderPanelClose";
    close.clicked.add(routes.mPuzzArac, &PuzzleAracnido::CerraPanel);
}

}  // namespace

PuzzleAracnido& addSpiderPanel(const Placement& at, GestorGuardias& guards, const Bounds& pen) {
    const Wiring wiring;
    Object& desk = placeObject("SpiderPanel", at);
    buildDesk(desk);
    auto& panel = desk.add<PuzzleAracnido>();
    panel.mGguardia = guards;
    auto& routes = desk.add<GestorRutas>();
    routes.mPuzzArac = panel;

    Object& root = screen("SpiderScreen", screenOrder::HintsPanel);
    panel.cvGame = root.get<Canvas>();
    // Only the canvas is disabled, so the screen's objects stay active while the panel is closed.
    panel.cvGame->enabled = false;
    const Window page = window(root, "SpiderPage", "Spiders/title", 920);
    text(page.body, "Spiders/how");
    Object& halves = row(page.body, kPadding);
    addMap(halves, routes, guards, pen);
    addChoices(halves, routes);

    makeUsable(desk, {.prompt = "Spiders/use", .sound = "KeyPress"})
        .ActivationEvent.add(panel, &PuzzleAracnido::AbrirPanel);
    return panel;
}

}  // namespace vant
