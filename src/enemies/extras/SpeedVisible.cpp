/*
 * Sets an enemy's speed from what the camera sees and how near the player is. Coming into view
 * restores normalSpeed at once, while going out of view leaves the change to the next
 * CheckDistance. NoUpdate puts a chasing enemy back at normalSpeed.
 */
#include "enemies/extras/SpeedVisible.h"

#include "enemies/machine/StateController.h"
#include "platform/navigation/nav_agent.h"

namespace vant {

void SpeedVisible::onFirstFrame() {
    navMeshAgent->speed = normalSpeed;
    callRepeating("CheckDistance", 2, checkInterval, &SpeedVisible::CheckDistance);
    callRepeating("NoUpdate", 1, checkInterval, &SpeedVisible::NoUpdate);
}

void SpeedVisible::onBecameVisible() {
    navMeshAgent->speed = normalSpeed;
    isPlayerVisible = true;
}

void SpeedVisible::onBecameInvisible() { isPlayerVisible = false; }

// With the defaults, an unseen enemy at exactly 10 keeps 3.5, and at 10.1 it gets 35.
bool SpeedVisible::isClose() const { return distance(object().position(), player->position()) <= closeDistance; }

void SpeedVisible::CheckDistance() {
    if (!isPlayerVisible) navMeshAgent->speed = isClose() ? normalSpeed : increasedSpeed;
}

void SpeedVisible::NoUpdate() {
    if (isPlayerVisible || isClose()) CheckDistance();
    if (mState->currentState == mState->StChase) navMeshAgent->speed = normalSpeed;
}

}  // namespace vant
