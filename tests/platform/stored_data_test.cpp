/*
 * Puts stored data through restarts, damaged files, a full disk, kills and rival processes, and
 * checks what can be read back. Preferences are set in memory and reach their file on a save, a
 * scene change, a loss of focus or the closing of the world; restarting the world then reads them
 * anew. Tests about interrupted or competing writers use real processes, because a single one
 * could not be cut off in the middle of a write. The last tests cover the JSON reader, the
 * remembered language and the opening of links.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/json.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "platform/storage.h"
#include "support/full_disk.h"
#include "support/mutations.h"
#include "support/world_test.h"

namespace vant {
namespace {

class Preferences : public WorldTest {
protected:
    std::filesystem::path file() const { return options.dataFolder / "preferences.json"; }
    // Reads the file itself, not the values in memory; a missing file reads as empty.
    std::string stored() const { return readFile(file()).value_or(""); }
    void restartWith(const std::string& contents) {
        // The world has to quit first, since closing it writes the preferences and would replace
        // the contents put here. The stream is a temporary, so the file is closed before the
        // restart reads it.
        quitWorld();
        std::ofstream(file()) << contents;
        restartWorld();
    }
};

TEST_F(Preferences, KeepTheirValuesAndTypesOverARestart) {
    prefs::setInt("day", -3);
    prefs::setFloat("volume", 1);
    prefs::setString("name", "Ñu \"quoted\"\n");
    restartWorld();
    EXPECT_EQ(prefs::getInt("day"), -3);
    EXPECT_EQ(prefs::getFloat("volume"), 1);
    EXPECT_EQ(prefs::getString("name"), "Ñu \"quoted\"\n");
    // Asking for another type gives the fallback. The float 1 must not come back as an int, so its
    // type has to survive in the file even for a whole number.
    EXPECT_EQ(prefs::getInt("volume", 7), 7);
    EXPECT_EQ(prefs::getFloat("name", 7), 7);
    EXPECT_FALSE(prefs::has("missing"));
}

TEST_F(Preferences, AreWrittenOnASceneChangeAndOnLosingFocus) {
    registerScene({"next", [] {}});
    prefs::setInt("first", 1);
    loadScene("next");
    stepFrames();
    EXPECT_THAT(stored(), testing::HasSubstr("first"));
    prefs::setInt("second", 1);
    world().setFocused(false);
    // No frame is played after the focus is lost: the write has to happen at once.
    EXPECT_THAT(stored(), testing::HasSubstr("second"));
}

TEST_F(Preferences, ACorruptFileIsSetAsideAndNeverOverwritten) {
    // Empty, cut off, of the wrong outermost type, nested deeply enough to exhaust the stack of a
    // reader that recurses without limit, and not valid UTF-8.
    const std::string corrupt[] = {"", "{\"day\": 3", "[1, 2]", std::string(100000, '['), "\xff\xfe"};
    for (const std::string& contents : corrupt) {
        restartWith(contents);
        EXPECT_EQ(prefs::getInt("day", 9), 9);
        // Gives the world something to write, which would destroy the corrupt file if it were
        // still in place.
        prefs::setInt("day", 1);
    }
    quitWorld();
    EXPECT_TRUE(wasLogged(LogLevel::Warning, "set aside"));
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) {
        // Matches the file in use and those set aside, whose names begin alike. That is why the
        // check below asks for a superset, and the five corrupt files must have got different
        // names.
        if (entry.path().filename().string().starts_with(file().filename().string())) kept.push_back(*readFile(entry));
    }
    EXPECT_THAT(kept, testing::IsSupersetOf(corrupt));
}

TEST_F(Preferences, MutatedFilesNeverCrashTheReader) {
    // 1e300 is valid JSON but far beyond the range of a float, so reading it could give infinity.
    const std::string sound = R"({"day":3,"volume":0.5,"name":"a\u00f1","big":1e300,"odd":[1,{"x":null}]})";
    for (const std::string& mutated : mutationsOf(sound, 300)) {
        restartWith(mutated);
        EXPECT_TRUE(std::isfinite(prefs::getFloat("big") + prefs::getFloat("volume")));
    }
}

TEST_F(Preferences, AFullDiskLosesNothingAndTheNextSaveCatchesUp) {
    prefs::setInt("day", 1);
    prefs::save();
    const std::string before = stored();

    {
        const FullDisk full;
        prefs::setInt("day", 2);
        prefs::save();
    }
    expectError("could not be written");
    // The failed save must leave the former file whole, not emptied or half written.
    EXPECT_EQ(stored(), before);

    restartWorld();
    // The value refused by the full disk stayed in memory and was stored when the world closed,
    // without another call to save.
    EXPECT_EQ(prefs::getInt("day"), 2);
}

TEST_F(Preferences, AKillDuringASaveLeavesTheOldOrTheNewValues) {
    const auto saveRound = [](int round) {
        prefs::setInt("round", round);
        // Makes the file long, so that more of the kills fall into the middle of a write. The two
        // numbers of a round must agree afterwards.
        prefs::setString("ballast", std::string(20000, 'x'));
        prefs::setInt("same round", round);
        prefs::save();
    };
    saveRound(0);
    for (int kills = 0; kills < 200; ++kills) {
        const pid_t saver = fork();
        // Only the child, where fork returned 0, enters this loop, and it saves until it is
        // killed.
        for (int round = 1; saver == 0; ++round) saveRound(round);
        // The delay grows from 1 ms to about 5.6 ms, so the kills hit different moments of a save.
        usleep(useconds_t(1000 + kills * 23));
        kill(saver, SIGKILL);
        // Waits until the child is really gone before the folder is opened again.
        waitpid(saver, nullptr, 0);

        restartWorld();
        // The fallbacks differ, so losing both values fails as well.
        ASSERT_EQ(prefs::getInt("round", -1), prefs::getInt("same round", -2));
    }
}

TEST_F(Preferences, ASecondCopyOnTheFolderStoresNothingAndSaysSoOnce) {
    prefs::setInt("day", 1);
    prefs::save();
    const std::string before = stored();
    startOtherCopy();
    EXPECT_EQ(prefs::getInt("day"), 1);
    prefs::setInt("day", 2);
    prefs::save();
    world().setFocused(false);
    EXPECT_FALSE(storage::write("other.json", "{}"));
    gameServices().activate();
    gameServices().signIn([](ServiceStatus status) { EXPECT_EQ(status, ServiceStatus::Success); });
    stepFrames();
    EXPECT_TRUE(gameServices().isSignedIn());
    EXPECT_EQ(stored(), before);
    using Files = std::filesystem::directory_iterator;
    // Signing in succeeded, yet left no file of its own here.
    EXPECT_EQ(std::distance(Files(options.dataFolder), Files()), 2) << "only the preferences and the lock";

    // What this copy holds may be older than what the other one stores, so it goes on storing nothing after that one
    // has gone, and a copy killed outright holds the folder no longer.
    stopOtherCopy();
    prefs::save();
    restartWorld();
    EXPECT_EQ(prefs::getInt("day"), 1);
    prefs::setInt("day", 3);
    prefs::save();
    EXPECT_EQ(stored(), R"({"day":3})");
    EXPECT_EQ(std::ranges::count_if(logged(LogLevel::Warning),
                                    [](const std::string& line) { return line.find("another copy") != line.npos; }),
              1);
}

using StoredFiles = WorldTest;

// Each writer fills the file with one letter, so a mixture or a shortened file is easily
// recognised.
TEST_F(StoredFiles, TwoWritersAtOnceEachPutAWholeFileInPlace) {
    constexpr int kRounds = 150;
    const auto contents = [](char letter) { return std::string(100000, letter); };
    ASSERT_TRUE(storage::write("shared", contents('a')));
    const pid_t other = fork();
    if (other == 0) {
        int failures = 0;
        for (int round = 0; round < kRounds; ++round) failures += !storage::write("shared", contents('b'));
        // Leaves at once, so that the child does not run the rest of the test or its cleanup. An
        // exit status keeps only eight bits, and the cap stops a larger count from wrapping round
        // to 0.
        _exit(std::min(failures, 100));
    }
    int failures = 0, broken = 0;
    for (int round = 0; round < kRounds; ++round) {
        failures += !storage::write("shared", contents('a'));
        const std::string read = readFile(options.dataFolder / "shared").value_or("");
        // A file that cannot be read counts as broken too, as it reads as empty.
        broken += read != contents('a') && read != contents('b');
    }
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failures of the other writer";
    EXPECT_EQ(broken, 0);
    for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) {
        EXPECT_FALSE(entry.path().string().ends_with(".new")) << "a draft was left: " << entry.path();
    }
    if (failures) expectError("could not be written");
}

TEST(JsonText, ComesBackAsItWasWrittenAndWrongTypesReadAsNothing) {
    const std::string text = R"({"level":3,"huge":9000000000,"half":0.5,"tags":["a",true,null,{}],"inner":{"x":[]}})";
    const Json json = Json::parse(text).value();
    EXPECT_EQ(json.text(), text);
    EXPECT_EQ(json["level"].asInt(), 3);
    // Too large for 32 bits, so it reads as nothing rather than as a truncated number.
    EXPECT_FALSE(json["huge"].asInt());
    EXPECT_FALSE(json["half"].asInt());
    // A lookup that finds nothing can be indexed further without a check in between.
    EXPECT_FALSE(json["tags"]["missing"]["deeper"].asString());
}

using Texts = WorldTest;

TEST_F(Texts, FollowTheRememberedLanguageAndFallBackToTheKey) {
    EXPECT_EQ(translate("LanguageName"), "English");
    setLanguage("Spanish");
    // The unknown language is refused and Spanish stays the one remembered.
    setLanguage("Klingon");
    expectError("no language named 'Klingon'");
    restartWorld();
    EXPECT_EQ(translate("LanguageName"), "Español");
    EXPECT_EQ(translate("Already translated"), "Already translated");
    EXPECT_FALSE(hasTranslation("Already translated"));
}

using Links = WorldTest;

TEST_F(Links, AreOpenedOnlyIfTheyAreWebAddresses) {
    std::vector<std::string> opened;
    // Records the address and reports success through the comma operator, so the test opens
    // nothing outside itself.
    device::setLinkOpener([&](const std::string& address) { return opened.push_back(address), true; });
    // Other schemes are refused, and so are addresses with a space, even a leading one, which is
    // not trimmed, and a text that a command could take for an option.
    for (const char* address : {"https://a.example/?x=1", "file:///etc/passwd", "", "-rf", "javascript:alert(1)",
                                "http://a.example/ --flag", " https://a.example", "http://a.example"}) {
        device::openLink(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?x=1", "http://a.example"));
}

}  // namespace
}  // namespace vant
