/*
 * Writes a falling number on a text, one per interval, starting on the first frame.
 */
#include "flow/loading/CountdownTimer.h"

#include "platform/ui/text_3d.h"

namespace vant {

void CountdownTimer::onFirstFrame() {
    if (!tmpText) {
        logError("CountdownTimer: the text component is not assigned");
        return;
    }
    start(countDown());
}

Routine CountdownTimer::countDown() {
    // Both ends are shown: 10 to 0 writes eleven numbers.
    for (int number = startNumber; number >= endNumber; --number) {
        tmpText->text = std::to_string(number);
        co_await seconds(interval);
    }
}

}  // namespace vant
