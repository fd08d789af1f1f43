// The built program, started as a player would start it.

#include <sys/wait.h>

#include <fstream>

#include "platform/renderer/image.h"
#include "platform/storage.h"
#include "support/world_test.h"

namespace vant {
namespace {

using testing::HasSubstr;

class Program : public WorldTest {
protected:
    struct Outcome {
        int status;
        std::string printed;
    };

    /// Runs a script in an empty folder and with no display. "$game" is the program, keeping its data there.
    Outcome run(const std::string& script, const std::string& launcher = "") {
        std::ofstream(folder / "script") << script;
        const int status = std::system(
            fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null "
                        "XDG_DATA_HOME=\"$PWD\" game='{}' {} bash script >printed 2>&1",
                        folder.string(), GAME_PROGRAM, launcher)
                .c_str());
        return {WEXITSTATUS(status), contentsOf("printed")};
    }
    std::string contentsOf(const char* file) const { return readFile(folder / file).value_or(""); }

    const std::filesystem::path folder = options.dataFolder;
};

TEST_F(Program, BadInputGivesOneClearLineAndFails) {
    const std::pair<const char*, const char*> cases[] = {
        {"--frobnicate", "--frobnicate"},
        {"--scene Nowhere", "no scene Nowhere"},
        {"--device toaster", "toaster"},
        {"--log-level loud", "loud"},
        {"--size 1280", "--size"},
        {"--size 0x720", "--size"},
        {"--size 640x480x2", "--size"},
        {"--frames 0", "--frames"},
        {"--seed -1", "--seed"},
        {"--data-dir script/below", "script/below"},
        {"", "no display"},
    };
    for (const auto& [arguments, complaint] : cases) {
        const Outcome outcome = run(fmt::format("\"$game\" {}", arguments));
        EXPECT_THAT(outcome.status, testing::AnyOf(1, 2)) << arguments;
        EXPECT_THAT(outcome.printed, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(outcome.printed, '\n'), 1) << outcome.printed;
    }
    EXPECT_THAT(run("DISPLAY=:64999 \"$game\"").printed, HasSubstr("cannot open the display"));
}

TEST_F(Program, HelpNeedsNoDisplay) {
    const Outcome outcome = run("\"$game\" --help");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.printed, HasSubstr("--screenshot"));
}

TEST_F(Program, ASeedAndACountOfFramesGiveTheSameScreenshotEachTime) {
    const Outcome outcome = run(R"(
        for name in first second; do
            SDL_VIDEODRIVER=offscreen "$game" --data-dir $name --seed 7 --frames 20 --size 320x200 \
                --screenshot $name.png || exit
        done)");
    ASSERT_EQ(outcome.status, 0) << outcome.printed;
    const std::optional<Image> picture = Image::decode(contentsOf("first.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(Vec2(picture->width(), picture->height()), Vec2(320, 200));
    EXPECT_TRUE(contentsOf("first.png") == contentsOf("second.png"));
}

TEST_F(Program, AScreenshotThatCannotBeWrittenIsAFailure) {
    const Outcome outcome = run("SDL_VIDEODRIVER=offscreen \"$game\" --frames 1 --size 64x64 --screenshot no/such.png");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.printed, HasSubstr("cannot write no/such.png"));
}

TEST_F(Program, ItShowsAPictureInARealWindowAndQuitsCleanlyWhenAsked) {
    // The X server keeps its screen in a file, in which a picture shows as many different colours.
    const Outcome outcome = run(R"(
        "$game" --size 640x360 &
        until (($(od -An -v -w4 -tx4 Xvfb_screen0 | sort -u | wc -l) > 300)); do
            kill -0 $! && ((SECONDS < 120)) || { echo "nothing was shown"; kill $!; exit 9; }
            sleep 0.1
        done
        kill -TERM $!
        wait $!)",
                                "xvfb-run -a -s '-screen 0 640x360x24 -fbdir .'");
    EXPECT_EQ(outcome.status, 0) << outcome.printed;
    EXPECT_THAT(outcome.printed, testing::Not(HasSubstr("[error]")));
}

}  // namespace
}  // namespace vant
