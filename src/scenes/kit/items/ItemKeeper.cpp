#include "scenes/kit/items/ItemKeeper.h"

#include "flow/game/GameGestor.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "player/core/TarniPlayer.h"
#include "player/interaction/InteractablePickupScript.h"

namespace vant {
namespace {

constexpr float kLookInterval = 0.25f;
constexpr float kLongestTumble = 8;
constexpr float kLongestFall = 10;
/// From a place to stand on: up to the top of a cupboard, or across a desk.
constexpr float kReach = 1.9f;
constexpr float kFloorTolerance = 0.4f;

}  // namespace

void ItemKeeper::onWake() { object().get<InteractablePickupScript>()->OnDropEvent.add(*this, &ItemKeeper::watchFall); }

void ItemKeeper::watchFall() {
    stopAllRoutines();
    start(followUntilAtRest(TarniPlayer::Instance->piesPlayer->position()));
}

Routine ItemKeeper::followUntilAtRest(Vec3 throwersFeet) {
    Body& body = *object().get<Body>();
    bool fellOut = false;
    for (float elapsed = 0; elapsed < kLongestTumble && !fellOut; elapsed += kLookInterval) {
        co_await seconds(kLookInterval);
        // He has it again, or the level has taken it over. On a carrier, such as the lift, it goes where that takes
        // it: the ride is no tumble, and the floor that it ends at need not be the one that it was dropped on.
        if (body.isKinematic() || object().parent()) co_return;
        if (body.isResting()) break;
        fellOut = object().position().y < throwersFeet.y - kLongestFall;
    }
    // What he drops when he is caught in the base can be fetched through the teleport.
    const Ref<Object> basePad = GameGestor::Instance ? GameGestor::Instance->Haldoracion : nullptr;
    if (!fellOut && (isReachableFrom(throwersFeet) || (basePad && isReachableFrom(basePad->position())))) co_return;
    object().setPose({throwersFeet});
    body.halt();
}

bool ItemKeeper::isReachableFrom(Vec3 feet) const {
    const std::optional<NavPoint> from = nearestNavPoint(feet, kReach);
    // Where there are no paths, there is nothing to judge by.
    if (!from) return true;
    const std::optional<NavPoint> beside = nearestNavPoint(object().position(), kReach);
    if (!beside || object().position().y < beside->position.y - kFloorTolerance) return false;
    return findPath(from->position, beside->position).status == PathStatus::Complete;
}

}  // namespace vant
