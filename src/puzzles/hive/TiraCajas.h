#pragma once

#include "platform/scene.h"

namespace vant {

/// The machine whose arm drops boxes. Their number decides the Hive's ending.
class TiraCajas : public Component {
public:
    static constexpr int kBoxesWanted = 4;

    Template cajita;
    Ref<Object> poscajita;
    int destroyed = 0;  ///< Boxes dropped.
    int step = 0;

    /// Drops a box.
    void TiraCaja();
    /// Plays the arm's next sound.
    void Sonidos();
    /// Starts the arm's sounds over.
    void RestarSonidos();
};

}  // namespace vant
