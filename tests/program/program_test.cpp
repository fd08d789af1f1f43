// The built program, started as a player would start it.

#include <sys/wait.h>

#include <fstream>

#include "platform/json.h"
#include "platform/renderer/image.h"
#include "platform/storage.h"
#include "support/world_test.h"

namespace vant {
namespace {

using testing::HasSubstr;

// Each test has bash run a script in the data folder that the options name, and judges the game
// from outside: by exit status, by what was printed and by the files left behind.
class Program : public WorldTest {
protected:
    struct Outcome {
        int status;
        std::string printed;
    };

    /// Runs a script in an empty folder and with no display. "$game" is the program, keeping its data there.
    Outcome run(const std::string& script, const std::string& launcher = "") {
        // The stream is a temporary, so the script is flushed and closed before the shell below
        // starts to read it.
        std::ofstream(folder / "script") << script;
        // The launcher goes in front of bash, so its own complaints land in printed as well. $PWD
        // is expanded after the cd and so names the test's folder.
        const int status = std::system(
            fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null "
                        "XDG_DATA_HOME=\"$PWD\" game='{}' {} bash script >printed 2>&1",
                        folder.string(), GAME_PROGRAM, launcher)
                .c_str());
        // Bash turns death by a signal into 128 plus its number, so a game that dies of signal 11
        // as the script's last command shows up as 139 and not as success.
        return {WEXITSTATUS(status), contentsOf("printed")};
    }
    std::string contentsOf(const char* file) const { return readFile(folder / file).value_or(""); }

    const std::filesystem::path folder = options.dataFolder;
};

/// Shell functions for copies of the game on the data folder "data". `play NAME [OPTIONS]` starts one, printing to
/// NAME.log and with its process in $NAME; `ready NAME` waits until its main menu is up.
constexpr char kCopies[] = R"(
    mkdir -p data
    play() { local name=$1; shift; "$game" --data-dir data --log-level info "$@" >$name.log 2>&1 & eval $name=$!; }
    ready() {
        until grep -q "Volumen cargado" $1.log; do
            kill -0 ${!1} && ((SECONDS < 120)) || { echo "$1 did not start"; exit 9; }
            sleep 0.2
        done
        sleep 2
    }
)";

/// What copies of the game leave in the data folder, read as the next copy would read it.
Json storedPreferences(const std::filesystem::path& folder) {
    return Json::parse(readFile(folder / "data/preferences.json").value_or("")).value_or(Json());
}

size_t occurrences(const std::string& text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

constexpr char kStoredBefore[] = R"({"Dificil":2,"NameSion":"ada","DiaCogido":0,"lastClaimed":"2020-01-01 00:00:00"})";
constexpr char kSecondCopyLine[] = "another copy";

// The first copy has a real window on the virtual display, because xdotool sends it keys, while
// the second draws offscreen. The first must be ready before the second starts, since only the
// second may log that there is another copy. Both quitting orders are tried, as the last to store
// could otherwise put old values over the claim.
TEST_F(Program, TwoCopiesOnOneDataFolderKeepWhatWasStoredAndTheFirstCopysClaimWhicheverQuitsFirst) {
    for (const char* quitting : {"first second", "second first"}) {
        SCOPED_TRACE(quitting);
        std::filesystem::remove_all(folder / "data");
        // Doubled braces reach bash as single ones, while kCopies is an argument and keeps its
        // braces as written. A bare exit hands on the status of the failed wait, so a copy that
        // does not end with 0 on TERM fails the test.
        const Outcome outcome = run(fmt::format(R"({}
            echo '{}' >data/preferences.json
            play first --size 320x200; ready first
            SDL_VIDEODRIVER=offscreen play second --size 64x64; ready second
            # The first copy claims the first daily reward with the keyboard: Rewards is the third entry.
            window=$(xdotool search --sync --pid $first | head -1)
            xdotool windowfocus --sync $window
            for key in Down Down Return Return; do xdotool key $key; sleep 2; done
            until grep -q "Reward 0 CLAIMED" first.log; do
                ((SECONDS < 150)) || {{ echo "nothing was claimed"; exit 9; }}
                sleep 0.2
            done
            for name in {}; do kill -TERM ${{!name}}; wait ${{!name}} || exit; done)",
                                                kCopies, kStoredBefore, quitting),
                                    "xvfb-run -a -s '-screen 0 320x200x24'");
        ASSERT_EQ(outcome.status, 0) << outcome.printed << contentsOf("first.log") << contentsOf("second.log");

        const Json stored = storedPreferences(folder);
        ASSERT_TRUE(stored.isRecord()) << contentsOf("data/preferences.json");
        EXPECT_EQ(stored["Dificil"].asInt(), 2);
        EXPECT_EQ(stored["NameSion"].asString(), "ada");
        // This was stored as 0 beforehand, so 1 shows that the claim outlived both shutdowns.
        EXPECT_EQ(stored["DiaCogido"].asInt(), 1);
        EXPECT_EQ(stored["Rwa0"].asInt(), 3);
        EXPECT_THAT(contentsOf("first.log"), testing::Not(HasSubstr(kSecondCopyLine)));
        const std::string second = contentsOf("second.log");
        EXPECT_EQ(occurrences(second, kSecondCopyLine), 1) << second;
    }
}

TEST_F(Program, ACopyKilledOutrightLeavesNothingThatStopsTheNextFromStoring) {
    // The wait after the kill returns a failure that the script ignores, so the outcome is that of
    // the last run alone. The half-written .new file must neither replace the preferences nor stay
    // behind.
    const Outcome outcome = run(fmt::format(R"({}
        echo '{{"NameSion":"ada"}}' >data/preferences.json
        SDL_VIDEODRIVER=offscreen play killed --size 64x64; ready killed
        kill -KILL $killed; wait $killed
        # As a copy killed in the middle of a write leaves it.
        echo '{{"Name' >data/preferences.json.a1b2c3.new
        SDL_VIDEODRIVER=offscreen "$game" --data-dir data --frames 60 --size 64x64 >again.log 2>&1)",
                                            kCopies));
    ASSERT_EQ(outcome.status, 0) << outcome.printed << contentsOf("again.log");
    const Json stored = storedPreferences(folder);
    EXPECT_EQ(stored["NameSion"].asString(), "ada");
    EXPECT_EQ(stored["RevealItem"].asInt(), 1) << "The defaults of a first start were not stored";
    EXPECT_THAT(contentsOf("again.log"), testing::Not(HasSubstr(kSecondCopyLine)));
    EXPECT_FALSE(std::filesystem::exists(folder / "data/preferences.json.a1b2c3.new"));
}

TEST_F(Program, BadInputGivesOneClearLineAndFails) {
    // Pairs of arguments and a piece of the expected complaint. The script is a regular file that
    // run writes, so no folder can be made below it; with no arguments, the start fails for want
    // of a display.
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
        // A crash would give 128 or more, so this rules that out too.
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

// Each run has its own data folder, so the second cannot be swayed by what the first stored.
TEST_F(Program, ASeedAndACountOfFramesGiveTheSameScreenshotEachTime) {
    const Outcome outcome = run(R"(
        for name in first second; do
            SDL_VIDEODRIVER=offscreen "$game" --data-dir $name --seed 7 --frames 20 --size 320x200 \
                --screenshot $name.png || exit
        done)");
    ASSERT_EQ(outcome.status, 0) << outcome.printed;
    // Decoding comes first because two missing files would both read as empty and compare equal.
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

// Each four bytes of the screen file become one line of od, so the count after sort -u is that of
// different values, and a plain fill stays far below 300. The script ends with the wait, so its
// status is the game's own: a handled TERM can give 0, an unhandled one gives 143.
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
