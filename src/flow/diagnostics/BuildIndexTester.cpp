/*
 * Looks up the current scene's position by name once at start-up and logs an error on a mismatch.
 */
#include "flow/diagnostics/BuildIndexTester.h"

#include "platform/scene_loading.h"

namespace vant {

void BuildIndexTester::onFirstFrame() {
    const std::vector<std::string> scenes = registeredSceneNames();
    const auto found = std::ranges::find(scenes, currentSceneName());
    // Zero-based, so the third name gives 2. An unlisted scene gives -1, which matches the default
    // buildIndexToCheck and passes silently.
    const int buildIndex = found == scenes.end() ? -1 : int(found - scenes.begin());
    if (buildIndex == buildIndexToCheck) return;
    logError(
        "{0}:: This scene must be in Build Settings scene list at index '{1}' in order to function correctly. But, it "
        "is not (buildIndex is '{2}', not the required index of '{1}')",
        object().name, buildIndexToCheck, buildIndex);
}

}  // namespace vant
