/*
 * Compares the key lists of the two languages and expects no warning in the log.
 */
#include "platform/audio.h"
#include "platform/localization.h"
#include "support/world_test.h"

namespace vant {
namespace {

using Assets = WorldTest;

TEST_F(Assets, BothLanguagesHaveTheSameKeysAndNothingIsDefinedTwice) {
    const std::vector<std::string> english = translationKeys("English"), spanish = translationKeys("Spanish");
    std::vector<std::string> inOneOnly;
    // Collects keys found in just one list, whichever that is; the algorithm needs both lists
    // sorted.
    std::ranges::set_symmetric_difference(english, spanish, std::back_inserter(inOneOnly));
    EXPECT_THAT(inOneOnly, testing::IsEmpty());

    EXPECT_TRUE(soundExists("UiClick"));
    EXPECT_THAT(logged(LogLevel::Warning), testing::IsEmpty());
}

}  // namespace
}  // namespace vant
