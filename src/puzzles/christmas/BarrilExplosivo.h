#pragma once

#include "platform/scene.h"

namespace vant {

class PuzzExplode;

/// An explosive barrel, which has to be put on its spot and fitted with a detonator.
class BarrilExplosivo : public Component {
public:
    bool isPlaced = false;
    bool hasDetonator = false;
    bool isCompleteReported = false;
    Ref<Object> detonatorVisual;
    Ref<PuzzExplode> puzzleManager;

    bool IsPlaced() const { return isPlaced; }
    bool HasDetonator() const { return hasDetonator; }

    /// The player has set it down on a spot.
    void PutBarrilOnPlace();
    /// Only counts it as placed.
    void PlaceBarrel();
    void AttachDetonator();
    void CheckIfComplete();

private:
    void onFirstFrame() override;
};

}  // namespace vant
