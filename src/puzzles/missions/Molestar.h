#pragma once

#include "platform/scene.h"

namespace vant {

class Animator;

/// A co-worker whom the player annoys in the missions.
class Molestar : public Component {
public:
    Ref<Animator> mAnim;    ///< With the triggers "enfadado", "aturdido" and "trabajando".
    bool hasUsado = false;  ///< He has been hit.
    bool pcOff = false;
    Ref<Object> Spiral;

    /// The player switches his computer off.
    void ApagaPC();
    /// A thrown thing hits him.
    void Molestando();

private:
    Routine recover();
};

}  // namespace vant
