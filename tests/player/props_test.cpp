/*
 * Checks the things that the player picks up, reads, throws, rides or shoots. Pickups go through
 * the interaction manager, as they would in play, while shots are made from the gun's own prefab
 * and given their speed here. The tests then step time until something should have landed, hit or
 * finished, and look at sounds, layers, hints and whether the object still exists. A Ref that
 * turns false is the sign that its object has been destroyed, and often takes a few frames.
 */
#include "common/preference_keys.h"
#include "common/tags.h"
#include "platform/preferences.h"
#include "platform/renderer.h"
#include "player/gun/Disparando.h"
#include "player/gun/ProjectileMoveScript.h"
#include "player/interaction/TarnteractableJournalScript.h"
#include "player/inventory/InventoryConsumer.h"
#include "player/inventory/TarnAttachedNote.h"
#include "player/props/CogeItems.h"
#include "player/props/SoundBank.h"
#include "player_test.h"
#include "puzzles/missions/ControlMaquina.h"
#include "scenes/kit/puzzles/missions.h"

namespace vant {
namespace {

class Props : public PlayerTest {
protected:
    /// A shot flying along +Z.
    ProjectileMoveScript& shootFrom(Vec3 point) {
        Object& shot = instantiate(kit.gun->eVFXs, point);
        // The speed sets the timing in the tests below: a shot covers 3.6 units in 0.2 s.
        shot.get<Body>()->setVelocity(kForward * 18.0f);
        return *shot.get<ProjectileMoveScript>();
    }
    /// A pickup that has been let go of there.
    InteractablePickupScript& dropFrom(Vec3 point) {
        auto& can = addThrowable(Throwable::Can, point);
        // Tossed rather than just created in the air, so the pickup goes through the same release
        // as one from his hand.
        kit.interaction->tossObject(can, false);
        return can;
    }
};

TEST_F(Props, AJournalIsReadOnceAndWithEmptyHandsOnly) {
    Object& book = addBlock({1, 1.5f, 1}, Vec3(0.3f));
    // The note must come from reading alone, so the wait for it never ends.
    book.add<TarnAttachedNote>().seconds = kInfinity;
    auto& journal = book.add<TarnteractableJournalScript>();
    journal.postReadInteractionString = "Read again";
    // This puts the mug in his hand, and the journal must then refuse him.
    use(addThrowable(Throwable::Mug, kAhead));
    use(journal);
    EXPECT_THAT(inventory().notes, testing::IsEmpty());

    destroy(held());
    use(journal);
    stepFrames();
    EXPECT_EQ(inventory().notes.size(), 1u);
    // While the journal is open, it is not offered for use. Once closed it is offered again, with
    // the new text.
    EXPECT_FALSE(kit.interaction->currentInteractableObject);
    journal.deactivateJournal();
    stepFrames(2);
    EXPECT_EQ(kit.interaction->GetHUDData().lookedAtInteractionString, "Read again");
}

TEST_F(Props, AnImpactIsHeardUnlessItComesTooEarlyOrOnAQuietSurface) {
    struct Case {
        float silentSeconds;
        int floorLayer;
        bool sounds;
        bool alerts;
    };
    // The log keeps what it has heard, so the alert comes last.
    const Case cases[] = {
        {1, layers::Default, false, false}, {0, layers::QuietSurface, true, false}, {0, layers::Default, true, true}};
    // The top is at height 1 and the can starts at 1.3, so it lands well within the 0.6 s stepped
    // below.
    Object& table = addBlock({5, 0.5f, 5}, Vec3(1));
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        table.setLayer(each.floorLayer);
        auto& can = dropFrom({5, 1.3f, 5});
        // One second outlasts the fall, so in that case the impact comes too early to be heard.
        can.impactSoundCountdown = each.silentSeconds;
        // Both flags act on an impact that counts, so the body and the layer below must change
        // exactly when the sound plays.
        can.esKinematic = can.esWeapon = true;
        const int before = audio::timesPlayed("genericPhysicsImpact");
        can.impactSounds = {"genericPhysicsImpact"};
        stepSeconds(0.6f);
        EXPECT_EQ(audio::timesPlayed("genericPhysicsImpact") - before, int(each.sounds));
        EXPECT_EQ(wasLogged(LogLevel::Information, "investiga"), each.alerts);
        EXPECT_EQ(can.object().get<Body>()->isKinematic(), each.sounds);
        EXPECT_EQ(can.object().layer() == layers::Weapon, each.sounds);
        // Removed so that the next can falls on the bare table.
        destroy(can.object());
    }
}

TEST_F(Props, AConsumedItemGoesWhenItsConsumerHasFinishedOrAtOnceWithoutOne) {
    const Ref<InteractableInventoryItemScript> battery = addItem(eInventoryItems::BATTERY, kAhead);
    const Ref<InteractableInventoryItemScript> key = addItem(eInventoryItems::KEY1, kAhead);
    // Only the battery gets a consumer. The key has none, which is what the expected error is
    // about.
    auto& consumer = battery->object().add<InventoryConsumer>();
    for (const auto& item : {battery, key}) {
        kit.interaction->putObjectIntoInventory(*item, false);
        EXPECT_EQ(inventory().consumeItemFromInventory(item->instanceID()), 0);
    }
    expectError("has no KELInventoryConsumer attached");
    stepFrames(2);
    EXPECT_FALSE(key);
    // The battery outlives the key, because it waits for its consumer to report that it has
    // finished.
    ASSERT_TRUE(battery && consumer.ConsumptionStarted());
    consumer.finishConsumption();
    stepFrames(2);
    EXPECT_FALSE(battery);
}

TEST_F(Props, HighlightMaterialsAreTintedCopiesOfWhatWasShownBefore) {
    auto& mug = addThrowable(Throwable::Mug, kAhead);
    MeshRenderer& renderer = *mug.object().getInChildren<MeshRenderer>();
    renderer.ownMaterial()->setColor({1, 0.5f, 0.5f, 1});
    mug.highlightColor = {0.5f, 0.5f, 1, 1};
    mug.saveBaseMaterials();
    // The second time the tinted copy is the one on show, and must not be tinted again.
    for (int time = 0; time < 2; ++time) {
        mug.forceHighlightMaterialUpdate();
        // Each channel is the product of the two colours: 1 * 0.5, 0.5 * 0.5 and 0.5 * 1. Tinting
        // the copy again would give 0.25, 0.125 and 0.5.
        EXPECT_EQ(mug.highlightMaterials.at(0)->color(), Color(0.5f, 0.25f, 0.5f, 1));
        renderer.setMaterial(mug.highlightMaterials.at(0));
    }
    // The saved base must be untouched, since the tint belongs to the copies alone.
    EXPECT_EQ(mug.baseMaterials.at(0)->color(), Color(1, 0.5f, 0.5f, 1));
}

TEST_F(Props, ACartCarriesWhatLandsOnItButNotTheBoss) {
    Object& cart = addBlock({5, 0.5f, 5}, {2, 1, 2});
    cart.add<CogeItems>();
    Object& can = dropFrom({4.5f, 1.2f, 5}).object();
    Object& boss = dropFrom({5.5f, 1.2f, 5}).object();
    // Both pickups fall on the cart in the same way, so the tag alone makes the difference.
    boss.tag = tags::Boss;
    stepSeconds(0.5f);
    EXPECT_EQ(can.parent(), Ref(cart));
    EXPECT_FALSE(boss.parent());
}

TEST_F(Props, AMovingCartLeavesAPlayerWhoStepsOnItWhereHeIsEvenWhileACatchHasTakenHisTag) {
    Object& cart = addBlock({0, 0.1f, 2}, {2, 0.2f, 2});
    cart.add<Body>(true);
    cart.add<CogeItems>();
    Object& player = kit.movement->object();
    // Without his tag, the cart has to know him by something else.
    player.tag = "Untagged";
    standAt({0, 0.2f, 2});
    stepSeconds(0.5f);
    // The cart jumps four units away, and he must not have been attached to it.
    cart.setPosition({0, 0.1f, 6});
    stepSeconds(0.5f);
    EXPECT_FALSE(player.parent());
}

TEST_F(Props, AShotFliesThroughTheElevatorsZoneAndBreaksTheMachine) {
    addZone({5, 1, 2}, Vec3(1), tags::Ascensor);
    addMissionMachine({5, 0, 8});
    // Held as a Ref, because the shot is destroyed on the way and must be seen to go.
    const Ref<ProjectileMoveScript> shot = shootFrom({5, 1, 0});
    // At z 3.6 the shot has passed the zone, which ends at 2.5. It needs about 0.44 s to reach the
    // machine at 8.
    stepSeconds(0.2f);
    EXPECT_TRUE(shot && showsHint("shoot"));
    stepSeconds(0.4f);
    EXPECT_FALSE(shot);
    EXPECT_TRUE(showsHint("misinComple"));
    EXPECT_EQ(prefs::getInt(prefKeys::Mision2), 1);
}

TEST_F(Props, ABouncingShotComesBackHarmlessAndFalls) {
    addBlock({5, 2, 4}, {4, 4, 1}).tag = "Worker";
    ProjectileMoveScript& flight = shootFrom({5, 2, 0});
    flight.bounce = true;
    // The object is kept instead of the script, since the script is gone after the bounce while
    // the object falls on.
    const Ref<Object> shot = flight.object();
    stepSeconds(0.5f);
    // Had the returning shot still counted as a hit on the worker, the hint would be showing.
    EXPECT_FALSE(shot->get<ProjectileMoveScript>() || showsHint("secre1"));
    // The wall's near face is at 3.5, so less than 2 means that it really came back.
    EXPECT_LT(shot->position().z, 2);
    EXPECT_LT(shot->position().y, 1.9f);
}

TEST_F(Props, ASoundBankDrawsEveryClipWithinItsRangesAndAnEmptyOneLeavesTheSourceAlone) {
    auto& source = createObject("Speaker").add<AudioSource>();
    SimpleSoundBank bank;
    bank.volume = {0.2f, 0.4f};
    bank.pitch = {1.5f, 2};
    bank.Play(source);
    EXPECT_FALSE(source.isPlaying());
    // An empty bank returns before it sets anything, or the volume would lie between 0.2 and 0.4.
    EXPECT_EQ(source.volume, 1);

    bank.clips = {"genericPickup", "genericPutBack"};
    for (int time = 0; time < 20; ++time) {
        bank.Play(source);
        EXPECT_NEAR(source.volume, 0.3f, 0.1f);
        EXPECT_NEAR(source.pitch, 1.75f, 0.25f);
    }
    // An even draw gives each clip about 10 of the 20 plays, and a bank stuck on one clip would
    // give 20 and 0.
    EXPECT_GT(audio::timesPlayed("genericPickup"), 3);
    EXPECT_GT(audio::timesPlayed("genericPutBack"), 3);
}

}  // namespace

}  // namespace vant
