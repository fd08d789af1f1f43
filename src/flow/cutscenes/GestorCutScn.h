#pragma once

#include "platform/scene.h"

namespace vant {

class ForceLookMe;

/// Starts a forced look, and no other until the player is back at the start point.
class GestorCutScn : public Component {
public:
    bool cutsceneHasPlayed = false;

    void startMyCutscene(Ref<ForceLookMe> lookMe, float duracion);
    /// A guard has raised the alarm: freezes the player too.
    void CutsceneRuidoso(Ref<ForceLookMe> lookMe);
};

}  // namespace vant
