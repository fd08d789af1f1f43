/*
 * Claims the shared instance on waking, with the menu marked closed, and takes the event system on
 * the first frame.
 */
#include "player/menu/TarnMenu.h"

#include "common/singleton.h"
#include "player/core/TarnEventSystem.h"

namespace vant {

void TarnMenu::onWake() {
    claimInstance(instance, *this);
    menuActive = false;
}

void TarnMenu::onFirstFrame() { myEventSystem = TarnEventSystem::Instance; }

}  // namespace vant
