// Draws a baked level for its author: a plan from above with the markers, or views from inside, on one sheet.

#include <CLI/CLI.hpp>

#include "platform/device.h"
#include "platform/level/level_data.h"
#include "platform/renderer.h"
#include "platform/shapes.h"
#include "platform/ui/text_3d.h"
#include "platform/window.h"
#include "platform/world.h"

namespace {

using namespace vant;

constexpr float kEyeHeight = 1.6f;
// In pixels, for the longer side of the plan. The shorter side follows from the shape of what is
// shown.
constexpr float kPlanSide = 1900;
constexpr int kSheetWidth = 1920;

struct View {
    std::string name;
    Pose pose;
};

/// From two opposite corners, some way in.
void addRoomViews(const LevelRoom& room, std::vector<View>& views) {
    const Vec3 half = flat(room.bounds.size()) / 2.0f;
    // In a low room the eye goes to half the height instead: a room 2.4 high gives 1.2 above its
    // floor.
    const Vec3 middle =
        flat(room.bounds.center()) + kUp * (room.bounds.min.y + std::min(kEyeHeight, room.bounds.size().y / 2));
    // A half-width of 3 puts the eye 1.65 from the middle. The clamp keeps the eye from crossing
    // over in narrow rooms, and keeps the vertical part at zero, which would otherwise become
    // -0.9.
    const Vec3 corner = glm::max(half * 0.85f - 0.9f, 0.0f);
    for (const float side : {-1.0f, 1.0f}) {
        // Looks back through the middle at the opposite corner, tilted down by 6 degrees.
        views.push_back({room.name, {middle + corner * side, lookRotation(-corner * side) * euler(6, 0, 0)}});
    }
}

Image drawViews(Window& window, Camera& camera, const std::vector<View>& views) {
    // One view fills the sheet, two to six go in 2 columns, and more go in 4. Five views make (5 -
    // 1) / 2 + 1 = 3 rows.
    const int columns = views.size() <= 1 ? 1 : views.size() <= 6 ? 2 : 4, rows = (int(views.size()) - 1) / columns + 1;
    // Cells have the shape 16:9, so 2 columns give cells of 960 by 540.
    const glm::ivec2 cell{kSheetWidth / columns, kSheetWidth / columns * 9 / 16};
    // The copying below reads every shot as one cell in size, so the screen has to be set before
    // the first draw.
    device::setScreen(cell);
    Image sheet(cell.x * columns, cell.y * rows, colors::black);
    for (int index = 0; const View& view : views) {
        camera.object().setPose(view.pose);
        world().step();
        const Image shot = window.drawOffscreen();
        const DrawCounts counts = window.drawCounts();
        fmt::print("{}: {} calls, {} triangles\n", view.name, counts.calls, counts.triangles);
        // The first view goes to the row with the highest y. With five views, index 3 lands in
        // column 1 and row 3 - 1 - 1 = 1.
        const glm::ivec2 origin = glm::ivec2(index % columns, rows - 1 - index / columns) * cell;
        for (int i = 0; i < cell.x * cell.y; ++i) {
            sheet.setPixel(origin.x + i % cell.x, origin.y + i / cell.x, shot.pixel(i % cell.x, i / cell.x));
        }
        ++index;
    }
    return sheet;
}

// The text lies flat, with the same rotation as the camera of drawPlan, so that it reads upright
// from above.
void addCaption(const std::string& text, Vec3 position, float size, Color color) {
    Text3D& label = createObject("Caption", position, euler(90, 0, 0)).add<Text3D>();
    label.text = text;
    label.style.size = size;
    label.style.effect = TextEffect::Outline;
    label.color = color;
}

/// Ceilings face down, so they do not show from above.
Image drawPlan(Window& window, Camera& camera, const Level& level, const std::vector<std::string>& areas) {
    // Starts inside out, so that the first point included sets both corners.
    Bounds shown{Vec3(kInfinity), Vec3(-kInfinity)};
    // All areas go off before the chosen ones go on, because the loops below tell the chosen rooms
    // by whether their area is active.
    for (Object* area : level.object().children()) area->setActive(false);
    for (const std::string& area : areas) level.area(area).setActive(true);
    for (const LevelRoom& room : level.data().rooms) {
        if (!level.area(room.area).isActive()) continue;
        shown.include(room.bounds.min - 0.5f);
        shown.include(room.bounds.max + 0.5f);
    }
    // If the longer side is 19 metres, a pixel is 0.01 metres and a caption of 24 pixels is 0.24
    // metres tall. Captions and arrows thus keep their size in the picture whatever the size of
    // the level.
    const float metresPerPixel = std::max(shown.size().x, shown.size().z) / kPlanSide;
    // Captions and arrows lie above the highest chosen room, so nothing in the rooms covers them.
    const Vec3 top = kUp * shown.max.y;
    for (const LevelRoom& room : level.data().rooms) {
        if (!level.area(room.area).isActive()) continue;
        addCaption(room.name, flat(room.bounds.center()) + top, 24 * metresPerPixel, colors::cyan);
    }
    Shapes arrows;
    for (const Marker& marker : level.allMarkers()) {
        // The rooms were given a margin of 0.5 on each side and this takes 0.4 off again, so a
        // marker up to 0.1 outside the outermost walls still shows.
        if (!Bounds::around(shown.center(), shown.size() - 0.8f).contains(marker.position)) continue;
        const Vec3 spot = flat(marker.position) + top;
        arrows.glow(colors::red)
            .cone(Pose{spot, marker.rotation * euler(90, 0, 0)}, 4 * metresPerPixel, 14 * metresPerPixel);
        // A name such as "a.b.c" gets its arrow but no caption, while "a.b" gets both.
        if (std::ranges::count(marker.name, '.') > 1) continue;
        addCaption(marker.name, spot + kBack * 12.0f * metresPerPixel, 12 * metresPerPixel, colors::yellow);
    }
    createObject("Arrows").add<MeshRenderer>(arrows.mesh(), makeMaterial());

    camera.orthographic = true;
    // The orthographic size is half of the visible height, and from above the height of the
    // picture runs along Z.
    camera.orthographicSize = shown.size().z / 2;
    camera.background = colors::grey;
    camera.object().setPose({flat(shown.center()) + top + kUp, euler(90, 0, 0)});
    // The screen has the same proportions as the area shown, so the width fits too: 19 by 9.5
    // metres become 1900 by 950 pixels.
    device::setScreen(glm::round(Vec2(shown.size().x, shown.size().z) / metresPerPixel));
    world().step();
    return window.drawOffscreen();
}

}  // namespace

int main(int argumentCount, char** arguments) try {
    std::string name, lighting;
    std::filesystem::path output;
    std::vector<std::string> planAreas, rooms, markers;
    std::vector<std::vector<float>> places;
    CLI::App app("Draws a baked level");
    app.add_option("level", name, "A folder in assets/levels")->required();
    app.add_option("picture", output, "The PNG file to write")->required();
    app.add_option("--plan", planAreas, "These areas from above");
    app.add_option("--rooms", rooms, "Two views of each of these rooms, or of each room of these areas");
    app.add_option("--markers", markers, "What somebody who stands on each of these markers sees");
    app.add_option("--from", places, "A view from x,y,z,yaw[,pitch]")->delimiter(',');
    app.add_option("--lighting", lighting, "Another state of the lamps than the first");
    CLI11_PARSE(app, argumentCount, arguments);

    World world({.dataFolder = std::filesystem::temp_directory_path() / "vantorkesh-view-level"});
    // The size here does not matter, since drawViews and drawPlan set the screen to what they need
    // before they draw.
    Window window({.width = 1, .height = 1, .offscreen = true});
    window.serveWorld();
    Level& level = loadLevel(name);
    if (!lighting.empty()) level.setLighting(lighting);
    Camera& camera = createObject("Camera").add<Camera>();

    std::vector<View> views;
    for (const LevelRoom& room : level.data().rooms) {
        // A room that is asked for both by name and by area still gets its two views only once.
        if (std::ranges::count(rooms, room.name) + std::ranges::count(rooms, room.area) > 0) addRoomViews(room, views);
    }
    for (const std::string& marker : markers) {
        views.push_back({marker, {level.marker(marker).position + kUp * kEyeHeight, level.marker(marker).rotation}});
    }
    for (std::vector<float>& place : places) {
        // Numbers left out become zero, so "1,2,3,90" looks level with a yaw of 90. The pitch
        // comes last in the option but first in euler.
        place.resize(5);
        views.push_back({"from", {{place[0], place[1], place[2]}, euler(place[4], place[3], 0)}});
    }
    // Names in --rooms that match nothing are passed over in silence above, so this is where a
    // request that yields no view at all ends.
    if (views.empty() && planAreas.empty()) throw std::runtime_error("nothing of that name to draw; see --help");

    // Views take precedence: --plan has an effect only when no view was asked for or found.
    const Image picture = views.empty() ? drawPlan(window, camera, level, planAreas) : drawViews(window, camera, views);
    if (!picture.savePng(output)) throw std::runtime_error(output.string() + ": cannot be written");
    return 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "error: {}\n", failure.what());
    return 1;
}
