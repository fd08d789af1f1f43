#pragma once

// Places to hide. `at` is on the floor and faces the way that the player looks out.

#include "player/doors/MuebleActivar.h"
#include "player/interaction/InteractableDockScript.h"
#include "player/props/Escondite.h"
#include "player/props/GiraCortina.h"
#include "scenes/kit/items/usables.h"

namespace vant {

struct DockOptions {
    std::string prompt;
    float eyeHeight = 0.55f;
    /// The box that he has to look at, standing on the floor.
    Vec3 size{0.9f, 0.65f, 0.8f};
    std::string leaveHint = "Hide/comeOut";
    std::string sound = "Cloth";
};
/// An invisible dock, named after its prompt. Enemies ignore him while he is in it.
InteractableDockScript& addDock(const Placement& at, const DockOptions& options);
/// For the knee space of one of the level's desks. Its box reaches 0.8 m out in front of `at`.
InteractableDockScript& addDeskHideout(const Placement& at);
/// For one of the level's chairs.
InteractableDockScript& addSeat(const Placement& at);

struct Cabinet {
    Object& root;
    MuebleActivar& doors;
    InteractableDockScript& dock;
};
/// A wardrobe with slatted doors, 1.1 wide, 2.05 high and 0.7 deep. He opens it and steps in, and it closes behind him.
Cabinet addCabinet(const Placement& at);

/// A curtain on a rail, to hang about 0.9 m from a wall or across a recess. He can walk through it, and while it is
/// drawn enemies neither see nor attack him through it.
GiraCortina& addCurtain(const Placement& at, Vec2 size = {2, 2.3f}, uint32_t color = 0x7d2330);

/// A stack of boxes 1.4 m wide, with a gap behind it in which a crouching player is out of sight. `at` is the gap.
Escondite& addHidingSpot(const Placement& at);

}  // namespace vant
