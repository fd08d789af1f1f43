/*
 * Gives each test a world of its own, with a fresh data folder, a fixed starting time and a record
 * of the log. The constructor starts the world and the destructor takes everything down, then
 * fails the test for each logged error that expectError did not account for. In between, tests
 * step time, restart the world or run a second copy of it in another process.
 */
#include "support/world_test.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/preferences.h"

namespace vant {
namespace {

using namespace std::chrono_literals;
// With a fixed start, results do not depend on the day the tests run.
constexpr WallTime kTestDate = std::chrono::sys_days(2030y / 3 / 14) + 12h;

std::filesystem::path makeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "vantorkesh-test-XXXXXX";
    // mkdtemp replaces the X's in place, so the path then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
    return path;
}

/// What a test started, such as an X server, may still be tidying up inside the folder, so a file can vanish while
/// the folder is being removed. That is no failure, and another try finishes the job.
void removeFolder(const std::filesystem::path& folder) {
    constexpr int kTries = 3;
    constexpr auto kFailed = static_cast<std::uintmax_t>(-1);
    std::error_code error;
    for (int attempt = 0; attempt < kTries && std::filesystem::remove_all(folder, error) == kFailed; ++attempt) {
    }
}

}  // namespace

WorldTest::WorldTest(WorldOptions worldOptions) : options(std::move(worldOptions)) {
    // VANTORKESH_TEST_LOG=1 shows the whole log of a test as it runs.
    setLogSink([this, echo = std::getenv("VANTORKESH_TEST_LOG") != nullptr](LogLevel level, std::string_view text) {
        if (echo) fmt::print("{}\n", text);
        log_.push_back({level, std::string(text)});
    });
    // The log sink is already set here, so errors during the world's start are recorded as well.
    options.dataFolder = makeTemporaryFolder();
    restartWorld();
}

WorldTest::~WorldTest() {
    stopOtherCopy();
    quitWorld();
    // The sink holds a pointer to this fixture, so it has to go before the fixture does, but only
    // after the world has quit and logged its last lines.
    setLogSink({});
    removeFolder(options.dataFolder);

    std::map<std::string, int> errors;
    for (const Line& line : log_) {
        if (line.level == LogLevel::Error && !line.expected) ++errors[line.text];
    }
    for (const auto& [text, count] : errors) ADD_FAILURE() << "Logged error (" << count << " times): " << text;
}

void WorldTest::restartWorld() {
    // The time is read before the old world quits, so that a restart carries the clock on.
    const WallTime now = world_ ? wallClock() : kTestDate;
    quitWorld();
    world_ = std::make_unique<World>(options);
    setWallClock(now);
}

void WorldTest::startOtherCopy() {
    stopOtherCopy();
    // The world quits before the fork, because the child would otherwise inherit its state but
    // none of its other threads.
    quitWorld();
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("no pipe");
    otherCopy_ = fork();
    // The child starts a world on the same data folder, reports with one byte and then sleeps
    // until it is killed. It must never return into the test. The parent blocks on the read, so
    // its own world always starts second.
    if (otherCopy_ == 0) {
        restartWorld();
        (void)prefs::has("");
        (void)!write(ready[1], "", 1);
        for (;;) pause();
    }
    char signal;
    (void)!read(ready[0], &signal, 1);
    close(ready[0]);
    close(ready[1]);
    restartWorld();
}

void WorldTest::stopOtherCopy() {
    // This also covers -1 from a failed fork, which kill would take to mean every process it may
    // signal.
    if (otherCopy_ <= 0) return;
    kill(otherCopy_, SIGKILL);
    // Resetting the id makes a second call harmless, and waiting for the child leaves no zombie
    // behind.
    waitpid(std::exchange(otherCopy_, 0), nullptr, 0);
}

void WorldTest::stepFrames(int count) {
    for (int i = 0; i < count; ++i) world_->step();
}

void WorldTest::stepSeconds(float duration) {
    (void)stepUntil([] { return false; }, duration);
}

bool WorldTest::stepUntil(const std::function<bool()>& condition, float limit) {
    for (double elapsed = 0; !condition(); elapsed += unscaledFrameTime()) {
        // The small slack keeps rounding from adding a frame: with frames of 0.25 s and a limit of
        // 1 s, it gives up after 4. The condition is tested once more after the last of them.
        if (elapsed + 1e-4 >= limit) return false;
        world_->step();
    }
    return true;
}

float WorldTest::secondsUntil(const std::function<bool()>& condition, float limit) {
    const float start = unscaledTime();
    // If the limit runs out, the test fails but goes on, and the time waited is still returned.
    EXPECT_TRUE(stepUntil(condition, limit)) << "still waiting after " << limit << " s";
    return unscaledTime() - start;
}

void WorldTest::wire(const std::function<void()>& build) {
    // It has to live until build() returns.
    const Wiring wiring;
    build();
}

std::vector<std::string> WorldTest::logged(LogLevel level) const {
    std::vector<std::string> texts;
    for (const Line& line : log_) {
        if (line.level == level) texts.push_back(line.text);
    }
    return texts;
}

bool WorldTest::wasLogged(LogLevel level, std::string_view text) const {
    return std::ranges::any_of(
        log_, [&](const Line& line) { return line.level == level && line.text.find(text) != text.npos; });
}

void WorldTest::expectError(std::string_view text) {
    EXPECT_TRUE(wasLogged(LogLevel::Error, text)) << "no error mentions: " << text;
    // Marks every matching line logged so far. The same error logged later still fails the test.
    for (Line& line : log_) line.expected |= line.text.find(text) != text.npos;
}

bool WorldTest::hasUnexpectedErrors() const {
    return std::ranges::any_of(log_, [](const Line& line) { return line.level == LogLevel::Error && !line.expected; });
}

}  // namespace vant

// GoogleTest finds PrintTo through the argument's namespace, so these two belong to glm.
void glm::PrintTo(const vec2& vector, std::ostream* out) { *out << fmt::format("({}, {})", vector.x, vector.y); }

void glm::PrintTo(const vec3& vector, std::ostream* out) {
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
