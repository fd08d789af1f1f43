#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

class Label;
class PuzzleBidon;

/// Picks the one fuel can that is full.
class GestorNotas : public Component {
public:
    Ref<Object> CVNotas;
    Ref<Label> CVText;
    Refs<PuzzleBidon> bidones;
    MaterialPtr nucelar;  ///< Marks the full can.

    /// Gives the can the mark of the full one.
    void NoStart(Object& bidon);
    /// Notes are shown by the in-game menu, so this has no effect.
    void ShowText(int /*cual*/) {}

private:
    void onFirstFrame() override;
};

}  // namespace vant
