/*
 * Loads the game's scenes round after round and checks that the heap in use stops growing. Memory
 * is read once per round, in the same scene each time, so the readings can be compared.
 */
#include <malloc.h>

#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "scenes/catalog.h"
#include "scenes/hive/hive.h"
#include "support/world_test.h"

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer brings its own allocator, of which mallinfo2 would know nothing.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vant {
namespace {

using Memory = WorldTest;

double allocatedKilobytes() {
#ifdef __SANITIZE_ADDRESS__
    return double(__sanitizer_get_current_allocated_bytes()) / 1024;
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that are mapped on their own are missing from uordblks, so hblkhd is added.
    return double(heap.uordblks + heap.hblkhd) / 1024;
#endif
}

TEST_F(Memory, StaysFlatOverFiftySceneChanges) {
    const std::pair<const char*, int> round[] = {{sceneNames::Escena, 0},
                                                 {sceneNames::EscenaFinal, 0},
                                                 {sceneNames::Escena, kHiveChapter},
                                                 {sceneNames::Christmas, 0},
                                                 {sceneNames::MainMenu, 0}};
    // The fixture's copy of the log would grow.
    setLogSink([](LogLevel level, std::string_view text) { EXPECT_NE(level, LogLevel::Error) << text; });
    registerGameScenes();
    loadScene(sceneNames::MainMenu);
    stepFrames(5);

    std::vector<double> afterRound;
    // Five scenes a round make ten rounds: after nine, 45 is still below 50.
    while (afterRound.size() * std::size(round) < 50) {
        for (const auto& [scene, chapter] : round) {
            // Set before loading, because Escena is in the round twice and only the chapter tells
            // the two apart.
            prefs::setInt(prefKeys::nCapitulo, chapter);
            loadScene(scene);
            stepFrames(10);
            ASSERT_EQ(currentSceneName(), scene);
        }
        // Compared below are the second and the tenth reading, so 64 kilobytes are allowed for
        // forty scene changes.
        afterRound.push_back(allocatedKilobytes());
    }
    // The first rounds fill caches.
    EXPECT_LT(afterRound.back() - afterRound[1], 64) << testing::PrintToString(afterRound);
}

}  // namespace
}  // namespace vant
