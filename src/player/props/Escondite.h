#pragma once

#include "platform/scene.h"

namespace vant {

/// A hiding spot.
class Escondite : public Component {
public:
    Ref<Object> playeRUCO;  ///< The player.

    /// Hides him, unless an enemy has seen him.
    void EscondePlayer();
    /// Lets him out.
    void LiberaPlayer();
};

}  // namespace vant
