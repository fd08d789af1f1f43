/*
 * Guides the player to a hinted object with a floating marker and a line along the floor.
 * SpawnNewObject and OldSpawnNewObject choose where the marker goes, and both end in guideTo,
 * which stores the destination, creates the marker and starts the repeated DrawPath. Each DrawPath
 * run replaces the line's points or, when there is no way left to show, calls DisablePath, which
 * ends the repetition.
 */
#include "flow/hints/CollectableSpawner.h"

#include "common/log_text.h"
#include "platform/navigation.h"
#include "platform/renderer/line_renderer.h"
#include "player/core/TarniPlayer.h"

namespace vant {

namespace {

constexpr float kFloorSearchDistance = 5;

}  // namespace

// The collider is not examined, so the marker does not check that it was the player who touched
// it.
void Collectable::onTriggerEnter(Collider&) { destroy(object()); }

void CollectableSpawner::onFirstFrame() { Player = TarniPlayer::Instance->object(); }

void CollectableSpawner::SpawnNewObject(Ref<Object> destino) {
    Vec3 point = destino->position();
    if (const std::optional<NavPoint> floor = nearestNavPoint(point, kFloorSearchDistance)) {
        point = floor->position;
        logInfo("✅ {} está sobre NavMesh en {}", destino->name, describe(point));
    } else {
        // The marker is still placed in this case, at the object's own position, because point has
        // not been changed.
        logError("❌ {} NO está sobre NavMesh! Posición: {}", destino->name, describe(point));
    }
    guideTo(destino, point);
}

void CollectableSpawner::OldSpawnNewObject(Ref<Object> destino) { guideTo(destino, destino->position()); }

void CollectableSpawner::guideTo(Ref<Object> destino, Vec3 markedPoint) {
    Path->enabled = true;
    myDestiny = destino;
    ActiveInstance = instantiate(Destino, markedPoint + kUp * SpawnHeightOffset, euler(90, 0, 0)).get<Collectable>();
    ActiveInstance->Spawner = this;
    callRepeating("DrawPath", 1, 0.5f, &CollectableSpawner::DrawPath);
}

bool CollectableSpawner::hasWayToGo() const {
    // This is the straight distance, not the length of the way. At the default of 2, a player
    // exactly 2 away already counts as arrived.
    return myDestiny && Player && distance(Player->position(), myDestiny->position()) > DisablePathDistance;
}

void CollectableSpawner::DrawPath() {
    if (!hasWayToGo()) return DisablePath();
    NavPath way = findPath(Player->position(), myDestiny->position(), playerAgent ? playerAgent->areaMask : kAllAreas);
    // An incomplete way is skipped and the points drawn before it stay on the line.
    if (way.status == PathStatus::Complete) drawThrough(std::move(way.corners));
}

void CollectableSpawner::OldDrawPath() {
    if (!hasWayToGo()) return DisablePath();
    NavPath way = findPath(Player->position(), myDestiny->position());
    if (way.status != PathStatus::Invalid) drawThrough(std::move(way.corners));
}

void CollectableSpawner::drawThrough(std::vector<Vec3> corners) {
    for (Vec3& corner : corners) corner += kUp * PathHeightOffset;
    Path->points = std::move(corners);
}

void CollectableSpawner::DisablePath() {
    // The line's enabled flag also tells whether guidance is running, so a second call does
    // nothing. The marker is left in place.
    if (!Path || !Path->enabled) return;
    Path->enabled = false;
    cancelCalls("DrawPath");
}

}  // namespace vant
