#pragma once

#include <list>

#include "common/layers.h"
#include "flow/game/GameGestor.h"
#include "platform/localization.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "player/camera/CamController.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/inventory/InventoryManagerScript.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/items/usables.h"
#include "scenes/kit/player/player_kit.h"
#include "support/player_input.h"
#include "support/world_test.h"

namespace vant {

/// The game's real player on a bare floor, at the origin and facing +Z, with control in his hands. The game manager and
/// the AI director are there to be called, and run no intro.
class PlayerTest : public WorldTest {
protected:
    /// On a table within his reach.
    static constexpr Vec3 kAhead{0, 1, 1.4f};

    explicit PlayerTest(DeviceKind device = DeviceKind::Desktop);

    /// Builds it all again, as after a restart.
    void restartLevel();
    /// Makes the floor walkable for paths.
    void bakePaths();
    /// Solid scenery, which paths go round if it is there before bakePaths.
    Object& addBlock(Vec3 center, Vec3 size);

    void standAt(Vec3 onFloor);
    void aimAt(Vec3 point);
    /// At the middle of its collider.
    void aimAt(const Component& target);
    /// Aims at it and presses the use key.
    void use(const Component& target);

    /// Counts how often the event fires from now on.
    const int& countOf(Event<>& event);
    Vec3 feet() const;
    float yaw() const { return deltaAngle(0, kit.camera->object().angles().y); }
    float pitch() const { return deltaAngle(0, kit.camera->object().angles().x); }
    Ref<Object> held() const { return kit.interaction->currentHeldObject; }
    InventoryManagerScript& inventory() const { return *InventoryManagerScript::Instance; }
    /// An on-screen control by its name.
    Object& control(std::string_view name) const { return *kit.controlsCanvas->object().findDescendant(name); }
    bool showsHint(std::string_view key) const;

    PlayerKit kit;
    Ref<GameGestor> game;

private:
    void buildLevel();
    void addManagers();

    std::vector<Bounds> blocks_;
    std::list<int> counters_;
};

class PhonePlayerTest : public PlayerTest {
protected:
    PhonePlayerTest() : PlayerTest(DeviceKind::Phone) {}
};

}  // namespace vant
