/*
 * Shows or hides the line once, on waking, by whether storage is shared.
 */
#include "frontend/menu/SharedDataNotice.h"

#include "platform/storage.h"

namespace vant {

void SharedDataNotice::onWake() { line->setActive(storage::isShared()); }

}  // namespace vant
