/*
 * Checks what the player can take, hold, throw, put back, store and spend, and what happens to an
 * item when he is caught or throws it out of reach. Things are mostly laid on a table in front of
 * him, then handled through key presses, where E uses, G throws and F stores; a few tests call the
 * inventory directly. Results are read from his hand, the inventory and live event counters.
 * Because hand, inventory and scene carry over within a test, loops clear them between rounds
 * where a leftover would change the next result.
 */
#include "common/tags.h"
#include "player/core/Salud.h"
#include "player/gun/Disparando.h"
#include "player/gun/ProjectileMoveScript.h"
#include "player/hud/DefaultHUD.h"
#include "player/inventory/InventoryItemData.h"
#include "player_test.h"
#include "puzzles/christmas/BarrilExplosivo.h"
#include "puzzles/christmas/DetonadorExplosivo.h"
#include "puzzles/christmas/PuzzExplode.h"

namespace vant {
namespace {

using enum eInventoryItems;

class Holding : public PlayerTest {
protected:
    // The block is 1 high and centred at y 0.5, so its top is at y 1 and things placed at kAhead
    // have a table under them.
    Holding() { addBlock({0, 0.5f, kAhead.z}, {2, 1, 0.6f}); }

    // Unlike use(), this sends F, which stores the thing in view without passing it through his
    // hand.
    void store(const Component& item) {
        aimAt(item);
        hands::press(Key::F);
    }
    // Turns him to face away from the table, so that E and G are not taken up by something in
    // view.
    void aimAtNothing() { aimAt(Vec3(0, 1.5f, -10)); }

    InteractableInventoryItemScript& addBarrel(Vec3 at) {
        // The Wiring object lives until the return, so it spans both the adding of the component
        // and the setting of its two references.
        const Wiring wiring;
        auto& item = addItem(NOUSABLE, at, {.tag = tags::Barrel});
        auto& barrel = item.object().add<BarrilExplosivo>();
        barrel.detonatorVisual = item.object().addChild("Detonator");
        barrel.puzzleManager = createObject("Puzzle").add<PuzzExplode>();
        return item;
    }
};

TEST_F(Holding, ThingsBeyondTheirReachCannotBeTaken) {
    // From the origin the mug is 2.5 away, from z 0.5 only 2. The first distance must show no name
    // and allow no taking, the second must allow both.
    auto& mug = addThrowable(Throwable::Mug, {0, 1.5f, 2.5f});
    use(mug);
    EXPECT_FALSE(held());
    EXPECT_FALSE(hands::findShownText("Mug"));
    standAt({0, 0, 0.5f});
    aimAt(mug);
    EXPECT_TRUE(hands::findShownText("Mug"));
    hands::press(Key::E);
    EXPECT_EQ(held(), Ref(mug.object()));
}

TEST_F(Holding, AThrownPeelFliesLandsAndKeepsItsSlipperyPatch) {
    auto& peel = addThrowable(Throwable::BananaPeel, kAhead);
    // countOf() gives a reference to a running count, so it is attached before the event can fire
    // and read again later without another call.
    const int& taken = countOf(peel.OnPickupEvent);
    use(peel);
    EXPECT_EQ(peel.object().layer(), layers::ExamineObject);
    aimAtNothing();
    hands::press(Key::E);
    ASSERT_TRUE(held()) << "only the drop input throws";

    hands::press(Key::G);
    // Three seconds cover flight and landing. He faced -z, so the peel must lie beyond z -2.5,
    // near the floor, with its trigger child in place.
    stepSeconds(3);
    EXPECT_EQ(peel.object().tag, tags::PielPlatano);
    EXPECT_LT(peel.object().position().z, -2.5f);
    EXPECT_NEAR(peel.object().position().y, 0, 0.15f);
    EXPECT_TRUE(peel.object().findChild("ResbalaEsto")->get<Collider>()->isTrigger());
    EXPECT_GT(audio::timesPlayed("Splat"), 0);

    standAt(flat(peel.object().position()) + kForward);
    use(peel);
    EXPECT_TRUE(held());
    // The second taking does not raise the count: the pickup event belongs to the first one.
    EXPECT_EQ(taken, 1);
}

TEST_F(Holding, HeThrowsNeitherCrouchedNorAtAWall) {
    use(addThrowable(Throwable::Can, kAhead));
    // The wall's near face is at z -0.6, too close in front of him for a throw.
    Object& wall = addBlock({0, 1, -0.7f}, {2, 2, 0.2f});
    aimAtNothing();
    hands::press(Key::G);
    EXPECT_TRUE(held());
    EXPECT_TRUE(showsHint("nolaunch"));
    // The wall goes first, so that crouching is the only reason left for the second refusal.
    wall.setActive(false);
    hands::press(Key::C);
    hands::press(Key::G);
    EXPECT_TRUE(held());
}

TEST_F(Holding, APutBackThingStaysOnItsSpot) {
    // The body must end up as kinematic or as free as it was before he took it, so both kinds are
    // put back, each on its own side of the table.
    for (const bool kinematic : {false, true}) {
        const Vec3 home = kAhead + kRight * (kinematic ? 0.5f : -0.5f);
        auto& can = addThrowable(Throwable::Can, home);
        can.object().name = "Can (2)";
        can.esKinematic = kinematic;
        const int& putBack = countOf(can.OnPutBackEvent);
        use(can);
        stepFrames(3);
        EXPECT_TRUE(hands::findShownText("Put back"));
        // He is still looking at the spot the can left, so E means putting it back there.
        hands::press(Key::E);
        stepSeconds(2);
        EXPECT_EQ(putBack, 1);
        EXPECT_THAT(can.object().position(), IsNear(home, 0.02f));
        EXPECT_EQ(can.object().get<Body>()->isKinematic(), kinematic);
    }
}

TEST_F(Holding, ASpotIsForgottenWhenHeLooksStraightAtSomethingElse) {
    const int& used = countOf(addUsable({1, 1.5f, 1}, Vec3(0.3f)).ActivationEvent);
    use(addThrowable(Throwable::Can, kAhead));
    stepFrames();
    ASSERT_TRUE(kit.interaction->currentPutbackObject);
    // The camera is turned directly and the test steps no frame before E, so the press must go to
    // what is now straight ahead and not to the spot remembered a moment ago.
    kit.camera->LookAtPosition({1, 1.5f, 1});
    hands::press(Key::E);
    EXPECT_EQ(used, 1);
    EXPECT_TRUE(held());
}

TEST_F(Holding, WhatHeHeldWhenCaughtFallsThereEightSecondsLater) {
    auto& key = addItem(KEY1, kAhead);
    use(key);
    standAt({6, 0, 0});
    kit.health->TakeDamage(true);
    // He is moved away after the catch, so a key that came down where he is now, and not at x 6,
    // would fail the last check.
    standAt({});
    EXPECT_FALSE(held());
    EXPECT_NEAR(secondsUntil([&] { return key.object().isActive(); }), 8, 0.1f);
    stepSeconds(2);
    EXPECT_THAT(key.object().position(), IsNear(Vec3(6, 0, 0), 0.8f));
}

TEST_F(Holding, ASecondCatchLosesNeitherThing) {
    auto& first = addItem(KEY1, kAhead);
    auto& second = addItem(KEY2, kAhead + kRight * 0.5f);
    // The second catch follows at once, while the first key is still waiting out its 8 s. Both
    // must return, so the second wait may not replace the first.
    for (const auto* key : {&first, &second}) {
        use(*key);
        kit.health->TakeDamage(true);
    }
    EXPECT_NEAR(secondsUntil([&] { return second.object().isActive(); }), 8, 0.1f);
    EXPECT_TRUE(first.object().isActive());
    EXPECT_FALSE(first.object().parent());
}

TEST_F(Holding, AnItemThrownOutOfReachComesBack) {
    addBlock({-4, 0.6f, 0}, {0.2f, 1.2f, 40});
    // The bake comes after the wall so that the paths take it into account when the key lands
    // beyond it.
    bakePaths();
    auto& key = addItem(KEY1, kAhead);
    use(key);
    // The first throw goes left over the wall at x -4, which is 1.2 high and 1.5 away from him;
    // the second goes right from x 19.
    const std::pair<Vec3, Vec3> overTheWallAndOffTheEdge[] = {{{-2.5f, 0, 0}, kLeft}, {{19, 0, 0}, kRight}};
    for (const auto& [place, direction] : overTheWallAndOffTheEdge) {
        standAt(place);
        aimAt(place + direction * 10.0f + kUp * 6.0f);
        hands::press(Key::G);
        stepSeconds(0.7f);
        // Proves that the key really left before its return is checked; otherwise a throw that
        // never happened would pass.
        EXPECT_GT(distance(key.object().position(), place), 2);
        stepSeconds(9);
        ASSERT_THAT(key.object().position(), IsNear(place, 0.3f));
        // One step back from the throw puts the key in front of him instead of under his feet.
        standAt(place - direction);
        use(key);
        ASSERT_TRUE(held());
    }
}

TEST_F(Holding, EveryKindOfItemHasANameAndCanBeTaken) {
    for (int kind = 0; kind < kInventoryItemKinds; ++kind) {
        auto& item = addItem(eInventoryItems(kind), kAhead);
        const int& obtained = countOf(item.obtained);
        EXPECT_TRUE(hasTranslation(item.itemName)) << item.itemName;
        use(item);
        // The obtained event is counted, not his hand, because not every kind ends up there: coins
        // go straight to the inventory.
        EXPECT_EQ(obtained, 1) << item.itemName;
        destroy(held());
    }
}

TEST_F(Holding, StoringTakesWhatHeLooksAtBeforeWhatHeHolds) {
    auto& card = addItem(KEYCARD, kAhead);
    auto& key = addItem(KEY1, kAhead + kRight * 0.5f);
    const int& keyPickedUp = countOf(key.OnPickupEvent);
    const int& keyObtained = countOf(key.obtained);
    use(card);
    // F prefers the key in view to the card in his hand. The key is obtained without the pickup
    // event, as it never reaches his hand. With the key gone from view, the next F stores the
    // card, hence the order key, card.
    store(key);
    EXPECT_EQ(held(), Ref(card.object()));
    EXPECT_EQ(keyPickedUp, 0);
    EXPECT_EQ(keyObtained, 1);
    hands::press(Key::F);
    EXPECT_FALSE(held());
    EXPECT_EQ(inventory().inventoryItems, InventoryManagerScript::Items({key, card}));
    EXPECT_FALSE(card.object().isActive());
}

TEST_F(Holding, StoringRefusesWhatWouldBeLost) {
    auto& forbidden = addItem(KEY1, kAhead);
    forbidden.pickupPermitted = false;
    auto& detonator = addItem(BOMBPART, kAhead + kLeft * 0.3f);
    detonator.object().add<DetonadorExplosivo>();
    auto& hammer = addItem(PALANCA, kAhead + kLeft * 0.7f, {.tag = tags::Hammer});
    // These are refused for different reasons: a permission switched off, a detonator component, a
    // hammer or barrel tag, and the item kind. An item that is still the one in view after F was
    // not stored.
    for (const auto* item : {&forbidden, &detonator, &hammer, &addBarrel(kAhead + kRight * 0.3f),
                             &addItem(SUPERBOMB, kAhead + kRight * 0.8f)}) {
        store(*item);
        EXPECT_EQ(kit.interaction->currentInteractableObject, Ref(item->object()));
    }
    // The refusal has to hold for an item already in his hand too, not just for one he looks at.
    use(hammer);
    hands::press(Key::F);
    EXPECT_TRUE(kit.interaction->IsHoldingHammer());
    EXPECT_THAT(inventory().inventoryItems, testing::IsEmpty());
}

TEST_F(Holding, CoinsStackAndComeOutOneByOne) {
    for (int i = 0; i < 3; ++i) use(addItem(MONEDA, kAhead));
    // The list is a copy, so its instance ID can still be used after the coins are gone.
    const std::vector<InventoryItemData> list = inventory().getInventoryData();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Quantity(), 3);

    aimAtNothing();
    // The call returns how many of the stack remain: 3 - 1 = 2.
    EXPECT_EQ(inventory().dropItemFromInventory(list[0]._instanceID), 2);
    stepSeconds(1);
    EXPECT_NEAR(findObject("MONEDA")->position().y, 0, 0.1f);
    // Asking for 3 of 2 must report an error and remove nothing; the next call can then remove
    // exactly 2.
    inventory().destroyInventoryItemsOfType(MONEDA, 3);
    expectError("asked to destroy 3 items of type 'MONEDA', but there are only 2 items");
    inventory().destroyInventoryItemsOfType(MONEDA, 2);
    EXPECT_THAT(inventory().inventoryItems, testing::IsEmpty());
    EXPECT_EQ(inventory().holdItemFromInventory(list[0]._instanceID), -1);
    expectError("holdItemFromInventory() could not find");
}

TEST_F(Holding, ARefusedDropOrHoldLeavesTheInventoryAsItWas) {
    auto& key = addItem(KEY1, kAhead);
    store(key);
    use(addThrowable(Throwable::Mug, kAhead));
    aimAtNothing();
    hands::press(Key::C);
    // Both calls return the number still stored. Crouched, he cannot let go of the mug, so both
    // leave the key in place and return 1; once he stands, holding it succeeds and returns 0. An
    // unknown ID gives -1, as the coin test shows.
    EXPECT_EQ(inventory().dropItemFromInventory(key.instanceID()), 1);
    EXPECT_EQ(inventory().holdItemFromInventory(key.instanceID()), 1);
    EXPECT_EQ(inventory().inventoryItems.size(), 1u);

    hands::press(Key::C);
    EXPECT_EQ(inventory().holdItemFromInventory(key.instanceID()), 0);
    EXPECT_EQ(held(), Ref(key.object()));
}

TEST_F(Holding, ALockTakesItsItemFromWhereItAsks) {
    using enum TarnInteraccionActivar::eInventoryRequirementMode;
    struct Case {
        TarnInteraccionActivar::eInventoryRequirementMode mode;
        int quantity;
        bool inHand;
        int stored;
        bool opens;
        bool stillInHand;
        int stillStored;
    };
    // The third row fails because the item in his hand does not count towards the two wanted from
    // the inventory. The fourth takes 2 of 3 stored and leaves his hand alone. The fifth could use
    // either place and takes from the hand first, so the stored one stays.
    const Case cases[] = {{IN_HAND, 1, false, 1, false, false, 1},
                          {IN_HAND, 1, true, 1, true, false, 1},
                          {IN_INVENTORY, 2, true, 1, false, true, 1},
                          {IN_INVENTORY, 2, true, 3, true, true, 1},
                          {IN_HAND_OR_INVENTORY, 1, true, 1, true, false, 1},
                          {IN_HAND_OR_INVENTORY, 1, false, 1, true, false, 0}};
    auto& lock = addUsable({1, 1.5f, 0}, Vec3(0.3f), {.needs = KEY2, .usesUp = true});
    const int& opened = countOf(lock.ActivationEvent);
    for (const Case& each : cases) {
        // The pointer difference is the row's index, which names the failing case.
        SCOPED_TRACE(&each - cases);
        lock.requiredToBeInHand = each.mode;
        lock.requiredInventoryQuantity = each.quantity;
        for (int i = 0; i < each.stored; ++i) store(addItem(KEY2, kAhead));
        if (each.inHand) use(addItem(KEY2, kAhead));
        const int before = opened;
        use(lock);
        EXPECT_EQ(opened - before, int(each.opens));
        // The same lock serves all rows, so its prompt must also recover after a refusal.
        EXPECT_EQ(lock.interactionString, each.opens ? "Use" : "You need: Blue key");
        EXPECT_EQ(bool(held()), each.stillInHand);
        EXPECT_EQ(inventory().inventoryQuantity(KEY2), each.stillStored);
        destroy(held());
        inventory().clearInventoryItems();
    }
}

TEST_F(Holding, ActivatablesFireOnceOrToggle) {
    auto& once = addButton({{1, 1.5f, 0}, {0, -90, 0}}, {.once = true});
    const int& fired = countOf(once.ActivationEvent);
    use(once);
    use(once);
    EXPECT_EQ(fired, 1);

    auto& lever = addUsable({-1, 1.5f, 0}, Vec3(0.3f), {.prompt = "OPENIT", .offPrompt = "CLOSEIT"});
    // Switching on asks for nothing, but switching off is refused, and raises no event, until the
    // card is stored.
    lever.toggleOffRequiresInventory = true;
    const int& switchedOff = countOf(lever.DeactivationEvent);
    use(lever);
    EXPECT_EQ(lever.interactionString, "Close");
    use(lever);
    EXPECT_EQ(switchedOff, 0);
    store(addItem(KEYCARD, kAhead));
    use(lever);
    EXPECT_EQ(switchedOff, 1);
}

TEST_F(Holding, ABarrelZoneWaitsForItsBarrelWhichThenTakesADetonator) {
    auto& zone = addUsable({1.2f, 0.6f, 0}, Vec3(0.5f));
    zone.isBarrelPlacementZone = true;
    zone.barrelPlacementPosition = zone.object();
    // With empty hands the zone must stay usable; its collider is switched off only once the
    // barrel is placed.
    use(zone);
    EXPECT_TRUE(zone.object().get<Collider>()->enabled);

    auto& item = addBarrel(kAhead);
    use(item);
    use(zone);
    EXPECT_FALSE(zone.object().get<Collider>()->enabled);
    EXPECT_THAT(item.object().position(), IsNear(zone.object().position(), 0.01f));
    // Once placed, the barrel can no longer be taken, but it can still be aimed at and armed with
    // the detonator he holds.
    use(item);
    EXPECT_FALSE(held());

    auto& detonator = addItem(BOMBPART, kAhead, {.handOnly = true});
    detonator.object().add<DetonadorExplosivo>();
    use(detonator);
    aimAt(item);
    hands::tap(control("ArmBarrel"));
    EXPECT_TRUE(item.object().get<BarrilExplosivo>()->hasDetonator);
    EXPECT_FALSE(held());
}

TEST_F(Holding, TheGunFiresReloadsAndKeepsItsButtonsThroughACutscene) {
    // The target's front face is at z -8.5 and it reaches up to y 2, so the aim at "nothing", at
    // height 1.5, points at it.
    addBlock({0, 1, -9}, {1, 2, 1}).tag = "Worker";
    use(addGun(kAhead, *kit.gun));
    EXPECT_TRUE(game->conHunter);
    aimAtNothing();
    // Invisible, he is solid to his own shots.
    hands::press(Key::V);
    hands::press(MouseButton::Left);
    // The mouse moves after the shot, so a hit shows that the projectile keeps the direction it
    // was fired in.
    hands::moveMouseBy({200, 0});
    EXPECT_NEAR(secondsUntil([&] { return showsHint("secre1"); }), 0.4f, 0.1f);
    stepFrames(3);
    EXPECT_FALSE(findComponent<ProjectileMoveScript>());

    kit.interaction->BeginCutscene();
    // The buttons are hidden during the cutscene, yet reloading and firing must work again after
    // it.
    kit.gun->OcultaBtn();
    stepFrames();
    kit.interaction->EndCutscene();
    stepFrames();
    hands::press(Key::R);
    stepFrames();
    // This aim passes well above the target, so the shot hits nothing and has to disappear by
    // itself after 10 s.
    aimAt(Vec3(0, 9, -9));
    hands::press(MouseButton::Left);
    EXPECT_NEAR(secondsUntil([&] { return !findComponent<ProjectileMoveScript>(); }), 10, 0.1f);

    hands::press(Key::G);
    EXPECT_FALSE(game->conHunter);
    EXPECT_FALSE(kit.gun->btnReload->isActive());
}

}  // namespace

}  // namespace vant
