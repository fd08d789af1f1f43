#pragma once

#include "platform/scene.h"
#include "platform/world.h"

namespace vant {

/// A platform component that has a turn in one phase of every frame while it is running.
class Staged : public PlatformComponent {
protected:
    explicit Staged(Phase phase) : phase_(phase) {}

    void onEnable() override;

private:
    friend class Stage;

    /// `seconds` is the scaled frame time, 0 while the game is paused.
    virtual void advance(float seconds) = 0;

    Phase phase_;
    bool listed_ = false;
};

}  // namespace vant
