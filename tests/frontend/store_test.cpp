// Scores, the saved game and the rating prompt.

#include <fstream>

#include "frontend/front_end_test.h"
#include "frontend/store/LeaderboardManager.h"
#include "frontend/store/RateCode.h"
#include "platform/storage.h"
#include "support/full_disk.h"
#include "support/mutations.h"

namespace vant {
namespace {

// Works on the saved file directly, next to the game. The file is a header line followed by the
// record as JSON, and both helpers rely on that split at the first line break. What the device
// knows is kept apart from it in the preferences.
class SavedProgress : public FrontEndTest {
protected:
    std::filesystem::path file() const { return options.dataFolder / "vantorkesh_save.saved"; }
    /// Behind the game's back, as another device would.
    void save(const std::string& record) const { std::ofstream(file()) << "{}\n" << record; }
    static std::string recordIn(const std::filesystem::path& path) {
        // A missing file reads as "nothing", which equals no record. Without a line break find()
        // gives npos, and adding 1 wraps to 0, so the whole text is returned.
        const std::string bytes = readFile(path).value_or("\nnothing");
        return bytes.substr(bytes.find('\n') + 1);
    }
    static std::tuple<int, int, int> onDevice() {
        return {prefs::getInt(prefKeys::currentLevel), prefs::getInt(prefKeys::bestScore),
                prefs::getInt(prefKeys::noads)};
    }
    void report(int64_t score = 100) {
        LeaderboardManager::Instance->SubmitScore(LeaderboardManager::leaderboardLevelHive(), score);
        // Ranking the score, reading the old record and writing the merged one are spread over
        // several frames.
        stepFrames(8);
    }
};

TEST_F(SavedProgress, AReportIsRankedOnItsBoardAndWritesTheRecord) {
    options.settings["board-hive"] = "custom";
    relaunch();
    report(125);
    // The record holds the device's best score, still 0 here, and not the 125 that was reported to
    // the board.
    EXPECT_EQ(recordIn(file()), R"({"level":1,"score":0,"unlocked":0})");
    EXPECT_THAT(*readFile(file()), testing::HasSubstr("Saved at "));
    EXPECT_EQ(gameServices().leaderboard("custom").size(), 1);

    relaunch();
    click("Leaderboards");
    click("Boards/hive");
    // 125 seconds are shown as 2 minutes and 5 seconds, also after a new launch.
    EXPECT_TRUE(hands::findShownText("2:05"));
}

TEST_F(SavedProgress, SigningInOnlyRaisesWhatTheDeviceHas) {
    prefs::setInt(prefKeys::currentLevel, 5);
    prefs::setInt(prefKeys::bestScore, 2);
    save(R"({"level":3,"score":10,"unlocked":0})");
    open();
    // Each field is merged by itself: level 5 stays over the saved 3, while score 10 replaces 2.
    EXPECT_EQ(onDevice(), std::tuple(5, 10, 0));

    // Missing fields and a negative level change nothing. The second record also shows that an
    // unlocked 0 does not take back the 1 received before.
    for (const char* record : {R"({"unlocked":1})", R"({"level":-1,"unlocked":0})"}) {
        save(record);
        relaunch();
        EXPECT_EQ(onDevice(), std::tuple(5, 10, 1));
    }
}

TEST_F(SavedProgress, SavingNeverLowersWhatIsSaved) {
    prefs::setInt(prefKeys::bestScore, 70);
    open();
    // Written after signing in, so the merge has to read the file again at the moment of saving.
    // Level 9 comes from the file and score 70 from the device.
    save(R"({"level":9,"score":10,"unlocked":1})");
    report();
    EXPECT_EQ(recordIn(file()), R"({"level":9,"score":70,"unlocked":1})");
}

TEST_F(SavedProgress, ARecordThatMakesNoSenseChangesNothingAndIsKeptAside) {
    // One field of the wrong type or too large for an int spoils the whole record: the valid score
    // of 10 beside the level "9" is not taken either.
    const std::string records[] = {"",
                                   R"({"level":9,"sco)",
                                   R"({"level":"9","score":10})",
                                   R"({"level":9,"score":99999999999999})",
                                   "[9, 10, 1]",
                                   std::string(100000, '[') + std::string(100000, ']'),
                                   R"({"level":9})" + std::string(GameServices::kMaxSavedGameBytes, ' ')};
    const std::filesystem::path aside = file().string() + ".unreadable";
    prefs::setInt(prefKeys::currentLevel, 4);
    for (const std::string& record : records) {
        SCOPED_TRACE(record.substr(0, 40));
        save(record);
        // Counted rather than searched for, since the warnings of earlier rounds are still in the
        // log.
        const size_t warnings = logged(LogLevel::Warning).size();
        relaunch();
        EXPECT_GT(logged(LogLevel::Warning).size(), warnings);
        EXPECT_EQ(onDevice(), std::tuple(4, 0, 0));

        report();
        // The next save replaces the bad record with the device's values and moves the old one to
        // the file beside it.
        EXPECT_EQ(recordIn(file()), R"({"level":4,"score":0,"unlocked":0})");
        // Compared inside EXPECT_TRUE so that a failure does not print records of 200000
        // characters and more.
        EXPECT_TRUE(recordIn(aside) == record);
        // Otherwise the next round could find this round's copy.
        std::filesystem::remove(aside);
    }
    EXPECT_TRUE(wasLogged(LogLevel::Warning, "Error procesando datos: "));
}

TEST_F(SavedProgress, AMutatedFileNeverCrashesTheReaderOrLowersTheDevice) {
    prefs::setInt(prefKeys::currentLevel, 4);
    prefs::setInt(prefKeys::bestScore, 70);
    open();
    report();
    for (const std::string& mutated : mutationsOf(*readFile(file()), 200)) {
        std::ofstream(file()) << mutated;
        LeaderboardManager::Instance->LoadGameData();
        stepFrames(3);
        // Lower bounds, because a changed digit can still give a valid, higher record, and what
        // one round raises stays for the next.
        ASSERT_GE(prefs::getInt(prefKeys::currentLevel), 4) << mutated;
        ASSERT_GE(prefs::getInt(prefKeys::bestScore), 70) << mutated;
    }
    // Shows that at least one mutation really broke the record, so the loop has tested more than
    // readable files.
    EXPECT_TRUE(wasLogged(LogLevel::Warning, "Error procesando datos: "));
}

TEST_F(SavedProgress, SignedOutNothingIsReportedAndTheBoardsButtonSignsIn) {
    {
        // The profile cannot be written, nor anything else.
        const FullDisk full;
        open();
    }
    expectError("profile.json could not be written");
    expectError("could not be written");
    EXPECT_TRUE(wasLogged(LogLevel::Warning, "Fallo al autenticar"));
    report();
    EXPECT_FALSE(std::filesystem::exists(file()));

    // The first click signs in and shows no boards, the second one opens them.
    for (const bool showsBoards : {false, true}) {
        click("Leaderboards");
        stepFrames(2);
        EXPECT_TRUE(gameServices().isSignedIn());
        EXPECT_EQ(bool(findObject("LeaderboardScreen")), showsBoards);
    }
}

class Rating : public FrontEndTest {
protected:
    bool asksWithin(float seconds) {
        return stepUntil([] { return bool(findObject("RatingPrompt")); }, seconds);
    }
};

TEST_F(Rating, ThePromptRepeatsUntilItIsAcceptedAndThenNeverComesAgain) {
    open(sceneNames::Escena);
    ASSERT_TRUE(asksWithin(250));
    // The first prompt comes after 240 seconds and the next 300 after it was put off, at 540. The
    // limits of 250 and 310 leave ten seconds to spare.
    EXPECT_NEAR(timeInScene(), 240, 0.1f);
    click("RateLater");
    ASSERT_TRUE(asksWithin(310));
    EXPECT_NEAR(timeInScene(), 540, 0.1f);

    click("RateNow");
    click("Stars5");
    EXPECT_EQ(reviews().storedRating(), 5);
    EXPECT_FALSE(findObject("ReviewPrompt"));
    EXPECT_FALSE(asksWithin(310));
    relaunch();
    open(sceneNames::Escena);
    EXPECT_FALSE(asksWithin(250));
}

TEST_F(Rating, ItAsksOnlyInTheMainLevelAtTheEasiestDifficulty) {
    // Each pair breaks one condition: the main level at difficulty 1, then another level at
    // difficulty 0.
    for (const auto& [scene, difficulty] :
         {std::pair<const char*, int>(sceneNames::Escena, 1), {sceneNames::Christmas, 0}}) {
        prefs::setInt(prefKeys::Dificil, difficulty);
        open(scene);
        EXPECT_FALSE(asksWithin(250)) << scene;
    }
}

TEST_F(Rating, ARequestThatFailsLaunchesNothing) {
    open(sceneNames::Escena);
    RateCode& prompt = *findComponent<RateCode>();
    // Nothing answers the first request's prompt before the second request is made, and that one
    // has to fail with a log entry.
    for (int request = 0; request < 2; ++request) {
        prompt.Rateanos();
        stepFrames(6);
    }
    EXPECT_TRUE(wasLogged(LogLevel::Information, "error solcitando"));
    click("ReviewLater");
    stepFrames(6);
    // Had the failed request been launched as well, a second prompt would be open after the first
    // was dismissed.
    EXPECT_FALSE(reviews().isPromptOpen());
    EXPECT_FALSE(reviews().storedRating());
}

}  // namespace
}  // namespace vant
