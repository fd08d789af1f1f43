#pragma once

#include "platform/scene.h"

namespace vant {

class CollectableSpawner;
class LineRenderer;
class NavAgent;

/// The marker that floats over a hinted object until something touches it.
class Collectable : public Component {
public:
    Ref<CollectableSpawner> Spawner;

private:
    void onTriggerEnter(Collider& other) override;
};

/// Marks a hinted object and draws the way to it on the floor.
class CollectableSpawner : public Component {
public:
    Template Destino;  ///< The marker; it carries a Collectable.
    Ref<Object> Player;
    Ref<LineRenderer> Path;
    float PathHeightOffset = 0.25f;
    float SpawnHeightOffset = 0.5f;
    float DisablePathDistance = 2;
    Ref<Collectable> ActiveInstance;
    Ref<Object> myDestiny;
    Ref<NavAgent> playerAgent;  ///< When set, the way keeps to its areas.

    void SpawnNewObject(Ref<Object> destino);
    void DrawPath();
    void DisablePath();
    /// Puts the marker over the object itself, not over the nearest floor.
    void OldSpawnNewObject(Ref<Object> destino);
    /// Draws a way that stops short too.
    void OldDrawPath();

private:
    void onFirstFrame() override;
    void guideTo(Ref<Object> destino, Vec3 markedPoint);
    bool hasWayToGo() const;
    void drawThrough(std::vector<Vec3> corners);
};

}  // namespace vant
