/*
 * Checks doors, gates, furniture and hiding places by driving the player as a user would: he is
 * placed, aimed and given key presses, the world is stepped, and the state left behind is read.
 * The Doors helpers build a wall around a shared doorway and ask separately whether he can walk
 * through and whether a path can be planned through, since the two answers may differ. The Hiding
 * tests follow him into docks, a cabinet and other cover and out again. Waits and measured times
 * share one clock, so a measurement starts where the previous wait ended.
 */
#include "scenes/kit/doors/doors.h"
#include "common/tags.h"
#include "enemies/director/GestorIA.h"
#include "platform/navigation.h"
#include "player/core/TarnCore.h"
#include "player_test.h"
#include "puzzles/hive/GestorCables.h"
#include "scenes/kit/doors/hiding_places.h"
#include "scenes/kit/doors/storage.h"

namespace vant {
namespace {

using enum eInventoryItems;

class Doors : public PlayerTest {
protected:
    static constexpr Vec3 kDoorway{0, 0, 1.5f};

    // The two blocks are 20 wide and centred 10 + width / 2 from the middle, which leaves their
    // inner edges at width / 2. A gap of 1.2 gives centres at ±10.6 and edges at ±0.6. The paths
    // are baked last so that they take both blocks in.
    void addWallWithGap(float width) {
        for (const float side : {-1, 1}) addBlock({side * (10 + width / 2), 1.5f, kDoorway.z}, {20, 3, 0.2f});
        bakePaths();
    }
    // Asks for a path from z -3 to z 6, on either side of the doorway at 1.5. The short wait comes
    // first so that a door changed just before the call is not judged by its old state.
    bool pathLeadsThrough() {
        stepSeconds(0.2f);
        return findPath({0, 0, -3}, {0, 0, 6}).status == PathStatus::Complete;
    }
    // Holds W for 1.2 s and compares his z with the doorway's. The result is taken before he is
    // put back at the origin, and a caller that needs him elsewhere has to move him again
    // afterwards.
    bool walksThrough() {
        standAt({});
        aimAt(Vec3(0, 1.5f, 50));
        hands::hold(Key::W);
        stepSeconds(1.2f);
        hands::release(Key::W);
        const bool isThrough = feet().z > kDoorway.z;
        standAt({});
        return isThrough;
    }
};

TEST_F(Doors, AHingedDoorSwingsAwayFromThePlayer) {
    for (const bool hingeOnRight : {false, true}) {
        const auto doorway = addDoor(kDoorway, {.hingeOnRight = hingeOnRight});
        // With side -1 he stands at z 0 and the leaf's centre must end at 2.1; with side 1 he
        // stands at z 3 and it must end at 0.9. Both turns run for either hinge, so the direction
        // has to come from his position.
        for (const float side : {-1, 1}) {
            standAt(kDoorway + kForward * side * 1.5f);
            use(doorway.handle);
            EXPECT_NEAR(secondsUntil([&] { return !doorway.door.isClosed; }), 0.5f, 0.05f);
            EXPECT_NEAR(doorway.door.MiBox->bounds().center().z, kDoorway.z - side * 0.6f, 0.01f);
            EXPECT_EQ(doorway.handle.interactionString, translate("DOORCLOSE"));
            // Shuts the door again so that the second side also starts from a closed leaf.
            doorway.door.DoorPlayer();
            stepSeconds(0.6f);
            EXPECT_TRUE(doorway.door.isClosed);
        }
        destroy(doorway.root);
    }
}

TEST_F(Doors, ALockedDoorBarsPlayerAndPathsUntilAStoredKeyOpensIt) {
    addWallWithGap(1.2f);
    const auto doorway = addDoor(kDoorway, {.key = KEY1, .usesUpKey = true});
    use(doorway.handle);
    EXPECT_FALSE(walksThrough());
    EXPECT_FALSE(pathLeadsThrough());

    use(addItem(KEY1, {1, 1, 0}));
    // Using the key put it in his hand; F moves it to the inventory, so the lock has to find it
    // there.
    hands::press(Key::F);
    use(doorway.handle);
    stepSeconds(0.6f);
    EXPECT_TRUE(walksThrough());
    EXPECT_TRUE(pathLeadsThrough()) << "the open leaf leaves room";

    // The last walksThrough() left him at the origin, clear of the leaf, before it swings shut.
    doorway.door.DoorPlayer();
    stepSeconds(0.6f);
    EXPECT_TRUE(pathLeadsThrough()) << "enemies plan through a door that is only shut";
    use(doorway.handle);
    EXPECT_TRUE(doorway.door.isActive);
}

TEST_F(Doors, AnEnemysDoorClosesByItselfWithoutJammingThePlayersOpening) {
    Puerta& door = addDoor(kDoorway).door;
    standAt({0, 0, -6});
    door.DoorEnemy(true);
    stepSeconds(1);
    // One second has already passed, so the door counts as closed about 6 s after the enemy opened
    // it.
    EXPECT_NEAR(secondsUntil([&] { return door.isClosed; }), 5, 0.1f);

    door.DoorEnemy(true);
    stepSeconds(1);
    // This shuts the door 1 s after the enemy's opening, and the next call opens it at 5.3 s. The
    // wait then runs to 6.3 s, past the 6 s mark at which the enemy's opening would have ended, so
    // a leftover closing would catch the player's opening halfway.
    door.DoorPlayer();
    stepSeconds(4.3f);
    door.DoorPlayer();
    stepSeconds(1);
    EXPECT_FALSE(door.isClosed);
    EXPECT_TRUE(door.MiBox->enabled);
}

TEST_F(Doors, OnlyAnEnemysOpeningClosesByItselfAndNeverInThePlayersWay) {
    struct Case {
        const char* what;
        std::function<void(Puerta&)> afterTheEnemy;
    };
    // In the first case 7 s outlast the enemy's opening, so the player opens a closed door. In the
    // second he shuts it at 1 s and reopens it at 2 s, well before the 6 s mark. In the third
    // nobody touches the door and only his presence keeps it open.
    const Case cases[] = {
        {"he opens it once it has closed behind the enemy",
         [&](Puerta& door) {
             stepSeconds(7);
             door.DoorPlayer();
         }},
        {"he shuts it and opens it again before it would have closed",
         [&](Puerta& door) {
             stepSeconds(1);
             door.DoorPlayer();
             stepSeconds(1);
             door.DoorPlayer();
         }},
        {"he stands in the doorway", [&](Puerta&) { standAt(kDoorway); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto doorway = addDoor(kDoorway);
        standAt({0, 0, -6});
        doorway.door.DoorEnemy(true);
        test.afterTheEnemy(doorway.door);
        // isClosed turns false only about 0.5 s into an opening. Without this wait the watch below
        // could still see the closed state and end at once.
        stepSeconds(0.6f);
        EXPECT_FALSE(stepUntil([&] { return doorway.door.isClosed; }, 15));
        standAt({0, 0, -6});
        // The flag is read once he has left the doorway and decides what is expected: if set, the
        // door must close within 6 s, otherwise it must stay open that long.
        const bool isEnemysOpening = doorway.door.closeAgain;
        EXPECT_EQ(stepUntil([&] { return doorway.door.isClosed; }, 6), isEnemysOpening);
        destroy(doorway.root);
        stepFrames();
    }
}

TEST_F(Doors, APropAgainstTheLeafHaltsItUntilItIsGone) {
    Puerta& door = addDoor(kDoorway).door;
    // The crate is 0.5 deep and centred at z 1.795, so its near face is at 1.545, just beyond the
    // doorway's plane. Its slow drift back and the five frames bring it up to the leaf, which
    // would swing that way because the player stands at the origin.
    Object& crate = createObject("Crate", kDoorway + Vec3(0, 0.25f, 0.295f));
    crate.setLayer(layers::Prop);
    crate.add<BoxCollider>(Vec3(0.5f));
    crate.add<Body>().setVelocity(kBack * 0.2f);
    stepFrames(5);
    door.DoorPlayer();
    stepSeconds(0.3f);
    EXPECT_NEAR(deltaAngle(0, door.object().angles().y), 0, 5);

    destroy(crate);
    stepSeconds(0.4f);
    EXPECT_FALSE(door.topando);
}

TEST_F(Doors, ASlidingDoorOpensAndShutsAndIsADoorToEnemiesOnlyWhileShut) {
    const auto doorway = addSlidingDoor(kDoorway, {.size = {1.6f, 2.2f}});
    EXPECT_FALSE(walksThrough());
    use(doorway.handle);
    stepSeconds(0.6f);
    EXPECT_TRUE(doorway.handle.estaAbierto);
    // The handle's tag follows the state: "Puerta" while shut, "Untagged" while open.
    EXPECT_EQ(doorway.handle.object().tag, "Untagged");
    EXPECT_TRUE(walksThrough());
    use(doorway.handle);
    stepSeconds(0.9f);
    EXPECT_EQ(doorway.handle.object().tag, "Puerta");
    EXPECT_FALSE(walksThrough());
}

TEST_F(Doors, ACutsceneOpensADoorSilentlyAndPartOfTheWay) {
    const auto doorway = addDoor(kDoorway);
    stepFrames();
    doorway.door.InteractCine();
    stepSeconds(0.7f);
    // The pivot stops at 60 degrees, yet the handle already offers to close the door.
    EXPECT_NEAR(deltaAngle(0, doorway.door.doorPivot->angles().y), -60, 0.1f);
    EXPECT_EQ(doorway.handle.interactionString, translate("Close"));
    EXPECT_EQ(audio::timesPlayed(doorway.door.abreSound), 0);
}

TEST_F(Doors, BriefOpeningsEndByThemselvesAndAreNotProlonged) {
    PuertaSimple& door = addSlidingDoor({8, 0, 8}).door;
    OpenCloseDoor& gate = addGate({-8, 0, 8});
    stepFrames();
    // The requests come at 0 and 0.5 s, and the loop ends at 1 s. The door starts closing 0.75 s
    // later, at 1.75 s, and the gate closes 2.25 s after that, at 4 s. Had the second request
    // restarted the timers, both would come 0.5 s later.
    for (int request = 0; request < 2; ++request) {
        door.activateDoorAndClose();
        gate.AutoCierre();
        stepSeconds(0.5f);
    }
    EXPECT_NEAR(secondsUntil([&] { return door.currentDoorState == PuertaSimple::eDoorState::CLOSING; }), 0.75f, 0.05f);
    EXPECT_NEAR(secondsUntil([&] { return !gate.isOpen; }), 2.25f, 0.05f);
    EXPECT_EQ(door.currentDoorState, PuertaSimple::eDoorState::CLOSED);
}

TEST_F(Doors, AGateWantsItsCard) {
    addWallWithGap(1.8f);
    standAt({0, 0, -3});
    Object& holder = createObject("Cards");
    // The holder is inactive before the component is added, and the test grants the card by
    // setting lv1 itself.
    holder.setActive(false);
    auto& cards = holder.add<GestorCables>();
    OpenCloseDoor& gate = addGate(kDoorway, 1, cards);
    EXPECT_FALSE(walksThrough());
    EXPECT_TRUE(showsHint("Kestrel/step1B"));
    EXPECT_FALSE(pathLeadsThrough());

    standAt({0, 0, -3});
    cards.lv1 = true;
    // The path is asked for while he is still at z -3, so the card alone must open the way for
    // planning, before he comes near the gate.
    EXPECT_TRUE(pathLeadsThrough());
    EXPECT_TRUE(walksThrough());
    // walksThrough() leaves him at the origin, 1.5 from the gate; going back to z -3 makes it 4.5,
    // and the gate must shut.
    standAt({0, 0, -3});
    EXPECT_FALSE(gate.isOpen);
}

TEST_F(Doors, AFreeGateStaysShutWhileNobodyIsNear) {
    const OpenCloseDoor& gate = addGate({0, 0, 8});
    EXPECT_FALSE(stepUntil([&] { return gate.isOpen; }, 1));
}

TEST_F(Doors, AGateStaysOpenWhileThePlayerIsInItWhoeverElseLeaves) {
    const OpenCloseDoor& gate = addGate(kDoorway);
    standAt(kDoorway);
    ASSERT_TRUE(gate.isOpen);
    Object& passer = createObject("Passer", kDoorway + kUp);
    passer.add<BoxCollider>(Vec3(0.5f));
    passer.add<Body>(true);
    stepFrames(3);
    // The passer leaves while the player is still inside. A gate that shut on whichever collider
    // left first would fail here.
    passer.setPosition(kDoorway + kUp + kForward * 6.0f);
    stepFrames(3);
    EXPECT_TRUE(gate.isOpen);
    standAt(kDoorway + kBack * 4.0f);
    EXPECT_FALSE(gate.isOpen);
}

TEST_F(Doors, WhatIsInFurnitureCanBeTakenOnlyWhileItIsOpen) {
    for (const auto add : {addFilingCabinet, addChestOfDrawers, addLocker}) {
        const Storage storage = add({{0, 0, 1.3f}, {0, 180, 0}}, {});
        SCOPED_TRACE(storage.root.name);
        // The key is a child of the compartment, so it travels with a drawer that slides out.
        auto& key = addItem(KEY1, storage.inside[0]->pose(), {.parent = storage.inside[0]});
        aimAt(key);
        // With the furniture shut, aiming straight at the key must not select it.
        EXPECT_NE(kit.interaction->currentInteractableObject, Ref(key.object()));
        use(*storage.handles[0]);
        stepSeconds(0.8f);
        EXPECT_EQ(storage.handles[0]->interactionString, "Close");
        use(key);
        EXPECT_EQ(held(), Ref(key.object()));
        destroy(held());
        destroy(storage.root);
    }
}

using Hiding = PlayerTest;

TEST_F(Hiding, ADockHidesHimUntilHeComesOutWhereHeWentIn) {
    InteractableDockScript& dock = addDeskHideout({{0, 0, 1.6f}, {0, 180, 0}});
    std::string events;
    dock.DockStartedEvent.add([&] { events += "in "; });
    dock.DockFinishedEvent.add([&] { events += "inside "; });
    dock.UnDockStartedEvent.add([&] { events += "out "; });
    dock.UnDockFinishedEvent.add([&] { events += "outside"; });

    GestorIA::Instance->mePuedoEsconde = false;
    // While mePuedoEsconde is false the dock refuses him, and not even the first event fires.
    use(dock);
    EXPECT_EQ(events, "");
    GestorIA::Instance->mePuedoEsconde = true;
    use(dock);
    EXPECT_EQ(kit.player->layer(), layers::Default);
    hands::press(Key::Escape);
    EXPECT_EQ(timeScale(), 1) << "no menu on the way in";
    stepSeconds(1);
    EXPECT_THAT(kit.camera->object().position(), IsNear(Vec3(0, 0.55f, 1.6f), 0.1f));
    // The absolute value is compared because 180 and -180 are the same heading.
    EXPECT_NEAR(std::abs(yaw()), 180, 1) << "the mouse's own angles follow the dock";
    EXPECT_TRUE(hands::findShownText("Come out"));

    hands::press(Key::Q);
    // His layer returns as soon as he starts to leave, well before the last event.
    EXPECT_EQ(kit.player->layer(), layers::Player);
    stepSeconds(1.5f);
    // One string records order and number together: an event that fired twice or out of turn would
    // change it.
    EXPECT_EQ(events, "in inside out outside");
    EXPECT_THAT(feet(), IsNear(Vec3(0), 0.05f));
}

TEST_F(Hiding, TheEyeRunningOutInADockLeavesHimHiddenUntilHeComesOut) {
    hands::press(Key::V);
    use(addDeskHideout({{0, 0, 1.6f}, {0, 180, 0}}));
    stepSeconds(1);
    EXPECT_TRUE(hands::findShownText("Hidden"));
    // The wait is there to outlast the invisibility begun with V. Its end must not reset the layer
    // or the text that the dock now needs.
    stepSeconds(30);
    EXPECT_EQ(kit.player->layer(), layers::Default);
    EXPECT_TRUE(hands::findShownText("Hidden"));

    hands::press(Key::Q);
    stepSeconds(1.5f);
    EXPECT_EQ(kit.player->layer(), layers::Player);
    EXPECT_EQ(kit.player->tag, tags::Player);
    EXPECT_FALSE(hands::findShownText("Hidden"));
}

TEST_F(Hiding, ARespawnTakesHimOutOfTheDockForGood) {
    InteractableDockScript& dock = addDeskHideout({{4, 0, 5.6f}, {0, 180, 0}});
    standAt({4, 0, 4});
    use(dock);
    // Entering is still under way after 0.2 s. The second after Reload() gives an entry that was
    // not cancelled time to pull him back, and the dock at x 4 keeps its surroundings apart from
    // the respawn point at the origin.
    stepSeconds(0.2f);
    kit.core->Reload();
    stepSeconds(1);
    EXPECT_THAT(feet(), IsNear(Vec3(0), 0.05f));
    EXPECT_FALSE(dock.occupied || kit.interaction->currentDock);
    EXPECT_EQ(kit.player->layer(), layers::Player);
}

TEST_F(Hiding, MovingFromDockToDockFreesTheFirstAndStillLeadsOut) {
    InteractableDockScript& first = addDeskHideout({{0, 0, 1.6f}, {0, 90, 0}});
    InteractableDockScript& second = addSeat({1.8f, 0, 1.6f});
    // He goes straight from the first dock to the second without pressing Q. The way out must
    // still be the origin, where he stood before the first.
    for (const auto* dock : {&first, &second}) {
        use(*dock);
        stepSeconds(1);
    }
    EXPECT_FALSE(first.occupied);
    EXPECT_TRUE(second.occupied);
    hands::press(Key::Q);
    stepSeconds(1.5f);
    EXPECT_THAT(feet(), IsNear(Vec3(0), 0.05f));
}

TEST_F(Hiding, TheCabinetClosesBehindHim) {
    const Cabinet cabinet = addCabinet({{0, 0, 1.8f}, {0, 180, 0}});
    // One aim serves both presses: the first E opens the doors, the second takes him in.
    aimAt(Vec3(0.2f, 1.2f, 1.8f));
    hands::press(Key::E);
    stepSeconds(0.6f);
    ASSERT_TRUE(cabinet.doors.isCabinetOpen());
    hands::press(Key::E);
    stepSeconds(1.5f);
    EXPECT_TRUE(cabinet.dock.occupied);
    EXPECT_FALSE(cabinet.doors.isCabinetOpen());
    hands::press(Key::Q);
    stepSeconds(1);
    EXPECT_TRUE(cabinet.doors.isCabinetOpen());
}

TEST_F(Hiding, ACurtainBlocksSightWhileDrawnAndRestsBetweenUses) {
    GiraCortina& curtain = addCurtain({0, 0, 1});
    const auto blocksSight = [] {
        // The ray crosses the curtain's place at z 1 and tests only the VisionBlocker layer, so
        // the player at the origin cannot count as a hit.
        return bool(castLine({0, 1, 4}, {0, 1, 0}, LayerMask::of({layers::VisionBlocker})));
    };
    stepSeconds(1.6f);
    EXPECT_TRUE(blocksSight());
    const Component& cloth = *curtain.boxVision->get<TarnInteraccionActivar>();
    use(cloth);
    stepSeconds(0.8f);
    // This use comes 0.8 s after the first and must be ignored; had it worked, the curtain would
    // be drawn again below. The third comes 1.6 s after the first and counts.
    use(cloth);
    stepSeconds(0.8f);
    EXPECT_FALSE(blocksSight());
    use(cloth);
    stepSeconds(0.8f);
    EXPECT_TRUE(blocksSight());
}

TEST_F(Hiding, CrouchingBehindTheBoxesHidesHimUnlessHeWasSeen) {
    addHidingSpot({});
    for (const bool unseen : {false, true}) {
        GestorIA::Instance->mePuedoEsconde = unseen;
        hands::press(Key::C);
        stepSeconds(0.5f);
        EXPECT_EQ(kit.player->layer(), unseen ? layers::Hidden : layers::Player);
        EXPECT_EQ(kit.joystick->isActive(), !unseen);
        // The second C makes him stand up, which must restore layer and joystick and leaves the
        // next round a standing player.
        hands::press(Key::C);
        stepSeconds(0.5f);
        EXPECT_EQ(kit.player->layer(), layers::Player);
        EXPECT_TRUE(kit.joystick->isActive());
    }
}

}  // namespace

}  // namespace vant
