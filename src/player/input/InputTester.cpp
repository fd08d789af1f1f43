/*
 * Lets Space stop and restart game time, and clears the per-frame input text while running. While
 * paused, the texts stay as they were.
 */
#include "player/input/InputTester.h"

#include "common/singleton.h"
#include "platform/input.h"
#include "platform/ui/label.h"

namespace vant {

void InputTester::onWake() { claimInstance(Instance, *this); }

void InputTester::onFirstFrame() {
    resultsText = object().findChild("InputResults")->get<Label>();
    dataLogText = object().findChild("DataLog")->get<Label>();
    pauseIndicator = object().findChild("PauseIndicator");
    pauseIndicator->setActive(false);
}

void InputTester::onFrame() {
    if (input::wasPressed(Key::Space)) {
        paused = !paused;
        setTimeScale(paused ? 0 : 1);
        pauseIndicator->setActive(paused);
    }
    // Must follow the Space check, or a pause could not be ended.
    if (paused) return;
    inputState.clear();
    resultsText->text.clear();
    // Drops the oldest characters: with the limit at 1024, a log of 1025 loses 512 and keeps 513.
    if (std::ssize(dataLog) > maxStringLengh) dataLog.erase(0, maxStringLengh / 2);
}

}  // namespace vant
