// Tours each level with its enemies about, drawn and undrawn, and reports what that costs.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <numeric>

#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "fill.h"
#include "flow/game/GameGestor.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/renderer.h"
#include "platform/scene_loading.h"
#include "platform/window.h"
#include "platform/world.h"
#include "player/interaction/InteractionManagerScript.h"
#include "scenes/catalog.h"
#include "timing.h"
#include "tour.h"

namespace vant::bench {
namespace {

constexpr int kHighestQuality = 2;
constexpr int kHuntingDifficulty = 2;
constexpr int kDrawnFrames = 1500;
constexpr int kIdleObjects = 10000;
constexpr double kFrameSeconds = 1.0 / 60;

struct LevelChoice {
    const char* scene;
    int chapter;
};

void chooseInMenu(Window& window, LevelChoice level) {
    prefs::setInt(prefKeys::Calidad, kHighestQuality);
    prefs::setInt(prefKeys::Edad, 1);
    prefs::setInt(prefKeys::Rated, 1);
    registerGameScenes();
    loadScene(sceneNames::MainMenu);
    window.playFrames(60);
    prefs::setInt(prefKeys::Dificil, kHuntingDifficulty);
    prefs::setInt(prefKeys::nCapitulo, level.chapter);
}

/// As the player waits for it: no frame of the loading screen is shorter than the frame rate allows.
double load(Window& window, const char* scene) {
    double seconds = 0;
    for (const SceneLoad loading = loadSceneInBackground(scene); !loading.isDone();) {
        seconds += std::max(kFrameSeconds, secondsOf([&] { window.playFrames(1), finishDrawing(); }));
    }
    return seconds;
}

void playUntilDayOne(Window& window) {
    constexpr int kFramesPerStride = 60;
    const auto hasControl = [] {
        return GameGestor::Instance->jugadas > 0 &&
               InteractionManagerScript::Instance->currentInteractionState == eInteractionState::FREE;
    };
    while (!hasControl()) window.playFrames(kFramesPerStride);
}

std::vector<double> playTour(const Tour& tour, int frames, const std::function<void()>& playFrame) {
    std::vector<double> seconds;
    for (int frame = 0; frame < frames; ++frame) {
        tour.placePlayer(float(frame) / float(frames));
        seconds.push_back(secondsOf(playFrame));
    }
    return seconds;
}

double undrawnFrameSeconds(const Tour& tour) {
    const std::vector<double> frames = playTour(tour, int(tour.seconds() / kFrameSeconds), [] { world().step(); });
    return std::accumulate(frames.begin(), frames.end(), 0.0) / double(frames.size());
}

/// Things that lie about far below the level: drawn when seen, solid when touched, and with a component that does
/// nothing.
void addIdleObjects() {
    class Idle : public Component {};
    for (int i = 0; i < kIdleObjects; ++i) {
        Object& object = createObject("Idle", Vec3(i % 100, -500, i / 100) * 2.0f);
        object.add<MeshRenderer>();
        object.add<BoxCollider>();
        object.add<Idle>();
    }
    world().step();
}

double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

void measureDrawn(benchmark::UserCounters& counters, LevelChoice level) {
    const double fill = measureFill();
    Window window({.title = "Vantorkesh benchmark", .offscreen = !hasDisplay()});
    chooseInMenu(window, level);
    counters["load_seconds"] = load(window, level.scene);
    playUntilDayOne(window);

    int mostCalls = 0;
    const std::vector<double> frames = playTour(Tour(), kDrawnFrames, [&] {
        window.playFrames(1);
        finishDrawing();
        mostCalls = std::max(mostCalls, window.drawCounts().calls);
    });
    counters["frame_ms"] = median(frames) * 1000;
    counters["frame_over_fill"] = median(frames) / fill;
    counters["worst_over_median"] = percentile(frames, 0.99) / median(frames);
    counters["draw_calls"] = mostCalls;
    counters["peak_megabytes"] = peakMegabytes();
}

void measureUndrawn(benchmark::UserCounters& counters) {
    const Tour tour;
    const double frame = undrawnFrameSeconds(tour);
    counters["times_real_time"] = kFrameSeconds / frame;
    addIdleObjects();
    counters["idle_growth"] = undrawnFrameSeconds(tour) / frame;
}

void tourLevel(benchmark::State& state, LevelChoice level) {
    const auto dataFolder = std::filesystem::temp_directory_path() / fmt::format("vantorkesh-bench-{}", getpid());
    for (auto _ : state) {
        // Forgets the peak of the level before.
        std::ofstream("/proc/self/clear_refs") << 5;
        const World world({.dataFolder = dataFolder});
        measureDrawn(state.counters, level);
        measureUndrawn(state.counters);
    }
    std::filesystem::remove_all(dataFolder);
}

BENCHMARK_CAPTURE(tourLevel, Office, LevelChoice{sceneNames::Escena, 0})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(tourLevel, Hive, LevelChoice{sceneNames::Escena, 1})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(tourLevel, Christmas, LevelChoice{sceneNames::Christmas, 0})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vant::bench
