/*
 * Turns the command line and the environment into one Options value, then builds a world and a
 * window from it and plays a scene. The parser's callbacks write into that value by reference, so
 * it has to stay in place until parsing is done; only then is it moved into play(). Errors travel
 * as exceptions to main(), which prints them and picks the exit status.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "common/scene_names.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/parsing.h"
#include "platform/scene_loading.h"
#include "platform/window.h"
#include "platform/world.h"
#include "scenes/catalog.h"

namespace vant {
namespace {

// Also prefixes the environment variables and is passed to userDataFolder(), so a change here
// renames the variables and affects where the default data folder is looked up. The group heading
// in addSettings() spells the prefix out and has to change with it.
constexpr const char* kProgramName = "vantorkesh";
constexpr int kUsageError = 2;
constexpr int kLeastSide = 64;
constexpr int kGreatestSide = 8192;

struct Setting {
    // Serves as the option after "--", as the key in WorldOptions::settings and, in capitals with
    // underscores, as the environment variable.
    const char* name;
    const char* valueName;
    const char* meaning;
};

/// What device::setting answers. Each is an option, and an environment variable such as VANTORKESH_TIME_HOST.
constexpr Setting kSettings[] = {
    {"time-host", "HOST", "The host whose clock confirms the wait for a daily reward"},
    {"trusted-certificates", "FILE", "Certificates to trust in place of the system's"},
    {"adverts", "off", "Makes the advert service unavailable"},
    {"board-hive", "ID", "The leaderboard of the Hive's endings"},
    {"board-car", "ID", "The leaderboard of the car ending"},
    {"board-bomb", "ID", "The leaderboard of the bomb ending"},
    {"web-page", "URL", "The studio's web page"},
    {"game-link-1", "URL", "The first of the studio's other games"},
    {"game-link-2", "URL", "The second"},
    {"game-link-3", "URL", "The third"},
    {"game-link-4", "URL", "The fourth"},
    {"game-link-5", "URL", "The fifth"},
    {"privacy-page", "URL", "What the game does with the player's data"},
};

struct Options {
    std::string scene{sceneNames::MainMenu};
    // A fresh seed for each run, unless --seed overwrites it.
    WorldOptions world{.seed = std::random_device()()};
    WindowOptions window{.title = "Vantorkesh"};
    std::optional<int64_t> frames;
    std::filesystem::path screenshot;
    LogLevel logLevel = LogLevel::Warning;
};

// The callback runs during parse(), when the caller's braced list is long gone, so it holds its
// own copy of choices. It holds only a reference to value, which must outlive the parse.
template <class T>
void addChoice(CLI::App& app, const std::string& option, T& value, const std::string& meaning,
               const std::vector<std::pair<std::string, T>>& choices) {
    std::vector<std::string> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    const auto choose = [&value, choices](const std::string& name) {
        // IsMember has refused other names before this runs, so find() has a match to dereference.
        value = std::ranges::find(choices, name, &std::pair<std::string, T>::first)->second;
    };
    app.add_option_function<std::string>(option, choose, meaning)
        ->check(CLI::IsMember(names))
        ->option_text(fmt::format("{}", fmt::join(names, "|")));
}

// A side that does not parse counts as 0 and so fails the range check. For "1280x720" cross is 4,
// which gives 1280 and 720; "1280" alone has no cross, gets a height of 0 and is refused.
void setSize(WindowOptions& window, std::string_view text) {
    const size_t cross = text.find('x');
    window.width = parseNumber<int>(text.substr(0, cross)).value_or(0);
    window.height = cross == text.npos ? 0 : parseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(window.width, window.height) < kLeastSide || std::max(window.width, window.height) > kGreatestSide) {
        throw CLI::ValidationError(
            "--size", fmt::format("{} is not WxH with sides of {} to {}", text, kLeastSide, kGreatestSide));
    }
}

// Number, the type to parse, is deduced from least, while Target need only accept it by
// assignment: --frames parses an int64_t into an optional. With a least of 1, "1" is taken and "0"
// throws.
template <class Number, class Target>
void addNumber(CLI::App& app, const std::string& option, Target& value, Number least, const std::string& meaning) {
    const auto set = [&value, option, least](const std::string& text) {
        const std::optional<Number> number = parseNumber<Number>(text);
        if (!number || *number < least) {
            throw CLI::ValidationError(option, fmt::format("{} is not a whole number from {} up", text, least));
        }
        value = *number;
    };
    app.add_option_function<std::string>(option, set, meaning)->option_text("N");
}

void addSettings(CLI::App& app, WorldOptions& world) {
    for (const Setting& setting : kSettings) {
        // "time-host" gives "vantorkesh_time-host" here and VANTORKESH_TIME_HOST after the loop.
        std::string variable = fmt::format("{}_{}", kProgramName, setting.name);
        for (char& letter : variable) letter = letter == '-' ? '_' : char(std::toupper(letter));
        // The reference to setting outlives this function because kSettings is static. CLI11 reads
        // the variable only when the option is not on the command line, so the command line wins.
        const auto set = [&world, &setting](const std::string& value) { world.settings[setting.name] = value; };
        app.add_option_function<std::string>(fmt::format("--{}", setting.name), set, setting.meaning)
            ->envname(variable)
            ->option_text(setting.valueName)
            ->group("Settings (also read from the environment, as in VANTORKESH_TIME_HOST)");
    }
}

void addOptions(CLI::App& app, Options& options) {
    app.add_option("--scene", options.scene, "The scene to start in place of the main menu")->option_text("NAME");
    addChoice(app, "--device", options.world.device, "The device to behave as. On a phone the mouse is a finger",
              {{"desktop", DeviceKind::Desktop},
               {"phone", DeviceKind::Phone},
               {"pc-store", DeviceKind::PcStore},
               {"chromebook", DeviceKind::Chromebook}});
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { setSize(options.window, text); }, "The window's size (1280x720)")
        ->option_text("WxH");
    app.add_flag("--fullscreen", options.window.fullscreen, "Fills the screen");
    app.add_option("--data-dir", options.world.dataFolder, "Where settings and progress are kept")->option_text("DIR");
    addNumber(app, "--seed", options.world.seed, uint64_t(0), "Makes everything random repeat from run to run");
    addNumber(app, "--frames", options.frames, int64_t(1), "Plays that many frames at a fixed step, then quits");
    app.add_option("--screenshot", options.screenshot, "Saves the last frame on quitting")->option_text("FILE.png");
    addChoice(app, "--log-level", options.logLevel, "The least that is worth printing (warning)",
              {{"info", LogLevel::Information}, {"warning", LogLevel::Warning}, {"error", LogLevel::Error}});
    addSettings(app, options.world);
}

// Writes the chosen folder back to the caller, so that the world is built with it. A folder that
// already exists is no error to create_directories().
void prepareDataFolder(std::filesystem::path& folder) {
    if (folder.empty()) folder = userDataFolder(kProgramName).value_or("");
    if (folder.empty()) throw std::runtime_error("there is no place for the game's data: give one with --data-dir");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error(fmt::format("cannot keep data in {}: {}", folder.string(), error.message()));
}

// The data folder has to be settled before the world receives its options, and the scenes
// registered before the name is checked. That check precedes the window, so a wrong name ends the
// run before one opens.
void play(Options options) {
    setLogLevel(options.logLevel);
    prepareDataFolder(options.world.dataFolder);
    World game(options.world);
    registerGameScenes();
    if (!isSceneRegistered(options.scene)) {
        throw std::runtime_error(fmt::format("there is no scene {}; the scenes are {}", options.scene,
                                             fmt::join(registeredSceneNames(), ", ")));
    }

    Window window(options.window);
    openSpeakers();
    loadScene(options.scene);
    options.frames ? window.playFrames(*options.frames) : window.play();

    if (!options.screenshot.empty() && !window.screenshot().savePng(options.screenshot)) {
        throw std::runtime_error("cannot write " + options.screenshot.string());
    }
}

}  // namespace
}  // namespace vant

// CLI::Success, thrown for --help, derives from ParseError, and that from std::exception, so the
// handlers go from the narrowest to the widest. In another order, asking for help would be
// reported as a mistake.
int main(int argc, char** argv) {
    CLI::App app("Vantorkesh: nobody has gone home in weeks. You have three days.", vant::kProgramName);
    try {
        vant::Options options;
        vant::addOptions(app, options);
        app.parse(argc, argv);
        vant::play(std::move(options));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", vant::kProgramName, error.what());
        return vant::kUsageError;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", vant::kProgramName, failure.what());
        return EXIT_FAILURE;
    }
}
