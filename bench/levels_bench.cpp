// Tours each level with its enemies about, drawn and undrawn, and reports what that costs.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "fill.h"
#include "fresh_process.h"
#include "frontend/menu/LoadMenu.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/renderer.h"
#include "platform/scene_loading.h"
#include "platform/window.h"
#include "platform/world.h"
#include "scenes/catalog.h"
#include "timing.h"
#include "tour.h"

namespace vant::bench {
namespace {

constexpr int kHighestQuality = 2;
constexpr int kHuntingDifficulty = 2;
constexpr int kMenuFrames = 30;
constexpr int kDrawnFrames = 1500;
/// The fill is measured between the frames, so that both see the machine in the same state.
constexpr int kFramesPerFill = 6;
constexpr int kIdleObjects = 10000;
/// Other programs only ever add to a tour's time, so the fastest of a few is the one that tells.
constexpr int kUndrawnTours = 4;
constexpr double kFrameSeconds = 1.0 / 60;

struct LevelChoice {
    std::string scene;
    int chapter;
};

void chooseInMenu(Window& window, const LevelChoice& level) {
    prefs::setInt(prefKeys::Calidad, kHighestQuality);
    prefs::setInt(prefKeys::Edad, 1);
    prefs::setInt(prefKeys::Rated, 1);
    registerGameScenes();
    loadScene(sceneNames::MainMenu);
    window.playFrames(kMenuFrames);
    prefs::setInt(prefKeys::Dificil, kHuntingDifficulty);
    prefs::setInt(prefKeys::nCapitulo, level.chapter);
}

/// VANTORKESH_BENCH_FRAMES asks for fewer, for a quick look.
int drawnFrames() {
    const char* wish = std::getenv("VANTORKESH_BENCH_FRAMES");
    return wish ? std::max(std::atoi(wish), kFramesPerFill) : kDrawnFrames;
}

void drawFrame(Window& window) {
    window.playFrames(1);
    finishDrawing();
}

/// As the player waits for it: no frame of the loading screen is shorter than the frame rate allows.
void measureLoad(Figures& figures, Window& window, const LevelChoice& level) {
    Timings load;
    load.measure([&] {
        const Ref<LoadMenu> menu = findComponent<LoadMenu>();
        level.scene == sceneNames::Christmas ? menu->QueEscena() : menu->NewGame();
        while (currentSceneName() != level.scene) {
            const auto due = std::chrono::steady_clock::now() + std::chrono::duration<double>(kFrameSeconds);
            drawFrame(window);
            std::this_thread::sleep_until(due);
        }
    });
    figures["load_seconds"] = load.seconds[0];
}

double undrawnFrameSeconds(const Tour& tour) {
    const int count = int(tour.seconds() / kFrameSeconds);
    Timings frames;
    for (int frame = 0; frame < count; ++frame) {
        tour.placePlayer(float(frame) / float(count));
        frames.measure([] { world().step(); });
    }
    return sum(frames.processorSeconds) / count;
}

/// Things that lie about far below the level: drawn when seen, solid when touched, and with a component that does
/// nothing.
Refs<Object> addIdleObjects() {
    class Idle : public Component {};
    Refs<Object> idle;
    for (int i = 0; i < kIdleObjects; ++i) {
        Object& object = createObject("Idle", Vec3(i % 100, -500, i / 100) * 2.0f);
        object.add<MeshRenderer>();
        object.add<BoxCollider>();
        object.add<Idle>();
        idle.push_back(object);
    }
    // Long enough for a physics step, which takes the new colliders in.
    world().step(2 * kPhysicsStepSeconds);
    return idle;
}

void removeIdleObjects(const Refs<Object>& idle) {
    for (const Ref<Object>& object : idle) destroy(object);
    world().step(2 * kPhysicsStepSeconds);
}

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

void measureDrawn(Figures& figures, const LevelChoice& level) {
    Window window({.title = "Vantorkesh benchmark", .offscreen = !hasDisplay()});
    chooseInMenu(window, level);
    measureLoad(figures, window, level);

    const Tour tour;
    const Fill fill;
    Timings frames, fills;
    int mostCalls = 0, programsBuilt = 0, texturesSent = 0;
    for (int frame = 0, count = drawnFrames(); frame < count; ++frame) {
        tour.placePlayer(float(frame) / float(count));
        frames.measure([&] { drawFrame(window); });
        mostCalls = std::max(mostCalls, window.drawCounts().calls);
        programsBuilt += window.drawCounts().programsBuilt;
        texturesSent += window.drawCounts().texturesSent;
        if (frame % kFramesPerFill == 0) fills.measure([&] { fill.draw(); });
    }
    figures["rooms"] = tour.rooms();
    figures["frame_ms"] = median(frames.seconds) * 1000;
    figures["frame_over_fill"] = median(frames.seconds) / median(fills.seconds);
    figures["work_over_fill"] = median(frames.processorSeconds) / median(fills.processorSeconds);
    figures["worst_over_median"] = percentile(frames.seconds, 0.99) / median(frames.seconds);
    figures["worst_work_over_median"] = percentile(frames.processorSeconds, 0.99) / median(frames.processorSeconds);
    figures["draw_calls"] = mostCalls;
    // Each stalls the frame that needs it. Loading is to have built them all.
    figures["programs_built_in_play"] = programsBuilt;
    figures["textures_sent_in_play"] = texturesSent;
    figures["peak_megabytes"] = peakMegabytes();
}

/// The tours with and without the idle objects take turns, so that both meet the machine and the level alike: the
/// level's own goings-on and other programs change a tour's time by a fifth from one tour to the next.
void measureUndrawn(Figures& figures) {
    const Tour tour;
    // The first tour may knock things over and set off what happens only once.
    undrawnFrameSeconds(tour);
    double without = std::numeric_limits<double>::max(), with = without;
    for (int round = 0; round < kUndrawnTours; ++round) {
        without = std::min(without, undrawnFrameSeconds(tour));
        const Refs<Object> idle = addIdleObjects();
        with = std::min(with, undrawnFrameSeconds(tour));
        removeIdleObjects(idle);
    }
    figures["times_real_time"] = kFrameSeconds / without;
    figures["idle_growth"] = with / without;
}

Figures measure(const LevelChoice& level, const std::filesystem::path& dataFolder) {
    const World world({.dataFolder = dataFolder});
    Figures figures;
    measureDrawn(figures, level);
    measureUndrawn(figures);
    return figures;
}

void tourLevel(benchmark::State& state, const LevelChoice& level) {
    const auto dataFolder = std::filesystem::temp_directory_path() / fmt::format("vantorkesh-bench-{}", getpid());
    for (auto _ : state) {
        const Figures figures = inFreshProcess([&] { return measure(level, dataFolder); });
        std::filesystem::remove_all(dataFolder);
        state.counters.insert(figures.begin(), figures.end());
        if (figures.empty()) state.SkipWithError("the tour failed");
    }
}

BENCHMARK_CAPTURE(tourLevel, Office, LevelChoice{sceneNames::Escena, 0})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(tourLevel, Hive, LevelChoice{sceneNames::Escena, 1})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(tourLevel, Christmas, LevelChoice{sceneNames::Christmas, 0})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vant::bench
