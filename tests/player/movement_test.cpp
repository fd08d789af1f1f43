/*
 * Checks how the player moves, looks, crouches and respawns, and how zones, cutscenes and special
 * states take control from him and give it back. Input is held or pressed through the simulated
 * devices, time is stepped, and the result is read from his feet, the camera and the kit's
 * components. Many tests keep a key or stick held on purpose, since only then does standing still
 * prove that he is frozen. Zones are entered by moving him with standAt, which also steps the few
 * frames they need to notice him.
 */
#include "common/tags.h"
#include "platform/audio.h"
#include "platform/renderer.h"
#include "player/camera/CameraShake.h"
#include "player/core/Salud.h"
#include "player/core/TarnCore.h"
#include "player/core/TarniPlayer.h"
#include "player/interaction/InteractableSpiralScript.h"
#include "player_test.h"

namespace vant {
namespace {

using Movement = PlayerTest;

TEST_F(Movement, GoesAtTheSpeedOfHisGait) {
    struct Case {
        const char* gait;
        std::vector<Key> keys;
        float speed;
    };
    // The diagonal must not be faster than one key alone, and Shift must not speed up a crouch.
    // The crouched case comes last because C toggles, so he stays down after the key is released.
    for (const Case& each :
         {Case{"walk", {Key::W}, 4}, Case{"diagonal", {Key::S, Key::D}, 4}, Case{"run", {Key::A, Key::Shift}, 10},
          Case{"crouched run", {Key::C, Key::W, Key::Shift}, 2}}) {
        for (Key key : each.keys) hands::hold(key);
        const Vec3 from = feet();
        stepSeconds(1);
        // He walks for one second, so the distance equals the speed. The margin is 4 percent, or
        // 0.16 at walking speed.
        EXPECT_NEAR(distance(feet(), from), each.speed, 0.04f * each.speed) << each.gait;
        for (Key key : each.keys) hands::release(key);
    }
}

TEST_F(Movement, TheViewGlidesAlthoughHeMovesInPhysicsSteps) {
    hands::hold(Key::W);
    stepSeconds(0.2f);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = kit.camera->object().position().z;
        stepFrames();
        // A camera that followed the physics steps directly would stand still in some frames and
        // jump in others, and so miss the even share of 4 units per second.
        EXPECT_NEAR(kit.camera->object().position().z - before, 4 * frameTime(), 0.005f);
    }
}

TEST_F(Movement, StandsUpOnlyWithHeadRoomAndThenSeesFromFullHeight) {
    const float standingEyes = kit.camera->object().position().y;
    hands::press(Key::C);
    stepSeconds(1.5f);
    EXPECT_TRUE(TarniPlayer::Instance->sentado);
    EXPECT_NEAR(kit.camera->object().position().y, 0.7f, 0.05f);

    // The underside is at 1.2 - 0.05 = 1.15, above his crouched eyes at 0.7 but too low for him to
    // stand.
    Object& ceiling = addBlock({0, 1.2f, 0}, {2, 0.1f, 2});
    hands::press(Key::C);
    EXPECT_TRUE(kit.movement->isCrouching);
    EXPECT_TRUE(wasLogged(LogLevel::Information, "Headroom bloqueado por: Block (Layer: 0)"));

    // An inactive block no longer obstructs him, so the same key press now succeeds.
    ceiling.setActive(false);
    hands::press(Key::C);
    stepSeconds(1.5f);
    EXPECT_NEAR(kit.camera->object().position().y, standingEyes, 0.03f);
}

TEST_F(Movement, FootstepsSoundWhileHeWalksUpright) {
    // Counts only the steps of this walk, so that the two walks can be compared.
    const auto stepsWhileWalking = [&] {
        const int before = audio::timesPlayed("StepCarpet");
        hands::hold(Key::W);
        stepSeconds(2);
        hands::release(Key::W);
        return audio::timesPlayed("StepCarpet") - before;
    };
    // In 2 s there is room for three intervals of 0.625 s, as 2 / 0.625 = 3.2. With the first and
    // last step that makes 5.
    EXPECT_EQ(stepsWhileWalking(), 5) << "one to start, one each 0.625 s, one to stop";
    hands::press(Key::C);
    EXPECT_EQ(stepsWhileWalking(), 0);
}

TEST_F(Movement, MouseAndStickTurnTheViewWithinThePitchLimit) {
    hands::moveMouseBy({40, 0});
    stepFrames(2);
    // The sum is 20 degrees.
    EXPECT_NEAR(yaw(), 40 * 1.2f * 25 / 60, 0.5f);
    // The body must turn with the camera. The difference is taken as an angle, so that 359.9 and 0
    // count as close.
    EXPECT_NEAR(deltaAngle(kit.player->angles().y, yaw()), 0, 0.01f);

    hands::tilt(Stick::Right, {0, 1});
    stepSeconds(0.25f);
    // Looking up is negative. At some 168 degrees per second the view would be far beyond -60
    // after another second if nothing stopped it.
    EXPECT_NEAR(pitch(), -42, 4);
    stepSeconds(1);
    EXPECT_NEAR(pitch(), -60, 0.01f);
}

TEST_F(Movement, ARespawnFacesTheStartAndHoldsHimBriefly) {
    kit.core->puntoIni->setRotation(euler(0, 90, 0));
    standAt({5, 0, 5});
    // The stick is tilted up to the respawn and let go just after it, so any turn carried over
    // would show in the yaw and pitch below.
    hands::tilt(Stick::Right, {-1, 0.5f});
    kit.camera->canLook = false;
    kit.core->Reload();
    hands::tilt(Stick::Right, {});
    hands::hold(Key::W);
    // W is already held, yet he must still be at the start after these frames.
    stepFrames(4);
    EXPECT_THAT(feet(), IsNear(Vec3(0), 0.05f));

    stepSeconds(0.6f);
    EXPECT_NEAR(yaw(), 90, 0.01f);
    EXPECT_NEAR(pitch(), 0, 0.01f);
    // Facing 90 degrees, forward is +X. At 4 units per second, 1.5 takes 0.375 s, so the hold must
    // end early in the 0.6 s.
    EXPECT_GT(feet().x, 1.5f);
}

// The counterpart of the test above: dropping old input at a respawn must not make a stick that is
// still held go dead.
TEST_F(Movement, AStickHeldThroughARespawnTurnsTheViewAgain) {
    hands::tilt(Stick::Right, {1, 0});
    kit.core->Reload();
    stepSeconds(0.5f);
    EXPECT_GT(yaw(), 10);
}

TEST_F(Movement, TeleportsLeaveHimFrozenAndAMovedStartIsWhereHeRespawns) {
    // Derived from his own position, so the height is that of his middle and can be compared with
    // position() instead of feet().
    const Vec3 exit = kit.player->position() + Vec3(7, 0, 7);
    kit.core->puntOutPasillo = createObject("Exit", exit);
    kit.core->puntMeet = createObject("Meeting", exit + kLeft * 9.0f, euler(0, 90, 0));
    kit.core->posMeet();
    // Half a second of walking would take him 2 units away if the teleport had not frozen him.
    hands::hold(Key::W);
    stepSeconds(0.5f);
    hands::release(Key::W);
    EXPECT_THAT(kit.player->position(), IsNear(kit.core->puntMeet->position(), 0.001f));
    EXPECT_THAT(kit.player->forward(), IsNear(kRight, 0.001f));

    // From here on the exit is the start, and the respawn must also lift the freeze that the
    // meeting left behind.
    kit.core->CambiaInicio();
    kit.core->Reload();
    stepSeconds(0.2f);
    EXPECT_THAT(kit.player->position(), IsNear(exit, 0.05f));
    EXPECT_TRUE(kit.camera->canLook && kit.movement->enabled);
}

TEST_F(Movement, AsAVacuumHeIsLowAndQuickAndAfterwardsStillCrouches) {
    const auto pace = [&] {
        hands::hold(Key::W);
        stepSeconds(0.5f);
        // Only the horizontal part counts, so falling or settling on the floor does not change the
        // result.
        const float speed = length(flat(kit.movement->m_CharacterController->velocity()));
        hands::release(Key::W);
        return speed;
    };
    kit.movement->SoyRoomba(true);
    EXPECT_NEAR(pace(), 3.5f, 0.05f);
    // Crouching is switched off while he is a vacuum, and must be available again afterwards.
    EXPECT_FALSE(kit.movement->sentarse->enabled);
    kit.movement->SoyRoomba(false);
    // This is the crouched walking speed: he does not stand up by himself when the state ends.
    EXPECT_NEAR(pace(), 2, 0.05f);
    EXPECT_TRUE(kit.movement->sentado() && kit.movement->sentarse->enabled);
}

TEST_F(Movement, AShakeHoldsHimForItsLength) {
    hands::hold(Key::W);
    kit.camera->TiemBla();
    // Cleared by hand, so that its return to true marks the end of the shake.
    kit.camera->canLook = false;
    stepFrames(2);
    const Vec3 from = feet();
    EXPECT_NEAR(secondsUntil([&] { return kit.camera->canLook; }), 2.2f, 0.06f);
    EXPECT_THAT(feet(), IsNear(from, 0.1f));
    EXPECT_FALSE(kit.movement->playerFrozen);
}

TEST_F(Movement, FreezesDoNotNest) {
    kit.interaction->BeginCutscene();
    // Begun twice but ended once below: a freeze that counted its callers would still hold him
    // then.
    kit.interaction->BeginCutscene();
    hands::hold(Key::W);
    hands::press(Key::Escape);
    stepSeconds(0.3f);
    EXPECT_NEAR(feet().z, 0, 0.001f);
    // The menu stops time when it opens, so a running clock shows that Escape was ignored during
    // the cutscene.
    EXPECT_EQ(timeScale(), 1);
    kit.interaction->EndCutscene();
    stepSeconds(0.3f);
    EXPECT_GT(feet().z, 1);
}

TEST_F(Movement, TheEyeHidesHimFor30SecondsAndRechargesFor222) {
    hands::press(Key::V);
    // Both the layer and the tag change, and both must come back when the time is up.
    EXPECT_EQ(kit.player->layer(), layers::Default);
    EXPECT_EQ(kit.player->tag, tags::Untagged);
    EXPECT_EQ(kit.movement->tempOjo->text, "30");
    EXPECT_NEAR(secondsUntil([&] { return kit.player->layer() == layers::Player; }), 30, 0.1f);
    EXPECT_EQ(kit.player->tag, tags::Player);

    // Pressed during the recharge, it must have no effect.
    hands::press(Key::V);
    EXPECT_EQ(kit.player->layer(), layers::Player);
    // Ten times the speed cuts the wait from 222 s to 22.2 s as measured here.
    setTimeScale(10);
    EXPECT_NEAR(secondsUntil([&] { return kit.movement->tempOjo->text == "Ready"; }), 22.2f, 0.1f);
    hands::press(Key::V);
    EXPECT_EQ(kit.player->layer(), layers::Default);
}

TEST_F(Movement, HypnosisNarrowsTheViewAndSlowsHimUntilItEnds) {
    kit.movement->SacaEspiral(true);
    stepSeconds(2);
    EXPECT_LT(kit.view->fieldOfView, 35);
    // The walking speed itself is lowered, so ending the hypnosis has to put the 4 back.
    EXPECT_EQ(kit.movement->m_WalkSpeedStanding, 2.1f);
    EXPECT_EQ(game->diaEmpezado->text, translate("Hipnosis"));
    EXPECT_TRUE(audio::isPlaying("Heartbeat"));

    kit.movement->DetenSpiral();
    stepSeconds(2);
    EXPECT_NEAR(kit.view->fieldOfView, 60, 0.1f);
    EXPECT_EQ(kit.movement->m_WalkSpeedStanding, 4);
    EXPECT_EQ(game->diaEmpezado->text, "");
    EXPECT_FALSE(audio::isPlaying("Heartbeat"));
}

TEST_F(Movement, ASpiralHypnotisesAtAGlanceOnlyOutsideTheLevelsChapter) {
    auto& spiral = addBlock(kAhead, Vec3(0.4f)).add<InteractableSpiralScript>();
    // Chapter 2 comes first and must leave the view alone, so the narrowing in the second round is
    // due to the other chapter.
    for (const int chapter : {2, 0}) {
        SCOPED_TRACE(chapter);
        game->nCapitulo = chapter;
        aimAt(spiral);
        stepSeconds(2);
        EXPECT_EQ(kit.view->fieldOfView < 35, chapter != 2);
        // A point behind him takes the spiral out of sight, and the view must be normal again
        // before the next round.
        aimAt(Vec3(0, 1.5f, -10));
        stepSeconds(2);
        EXPECT_NEAR(kit.view->fieldOfView, CamController::kNormalFieldOfView, 0.1f);
    }
}

TEST_F(Movement, TheSprayWorksAgainAfterACatchCutItShort) {
    kit.movement->Paralizando();
    stepSeconds(1);
    // The catch comes one second into a spray that lasts five, between a freeze and its release.
    game->NoMiraNoMueve();
    kit.health->TakeDamage(true);
    stepFrames(2);
    game->SiMiraSiMueve();
    EXPECT_FALSE(kit.movement->conSpray);

    kit.movement->Paralizando();
    // The sound played once for each spray, which proves that the second really started and was
    // not refused as still running.
    EXPECT_EQ(audio::timesPlayed("Heartbeat"), 2);
    EXPECT_NEAR(secondsUntil([&] { return !kit.movement->conSpray; }), 5, 0.1f);
    EXPECT_NEAR(kit.view->fieldOfView, 60, 0.01f);
    EXPECT_FALSE(kit.camera->inhypno);
}

TEST_F(Movement, TaggedZonesActWhileHeIsInThem) {
    kit.health->btnAcelerame = createObject("Boost");
    kit.health->btnAcelerame->setActive(false);
    // Zones one unit wide and three apart keep him in no more than one at a time.
    addZone({0, 1, 3}, Vec3(1), tags::Ascensor);
    addZone({0, 1, 6}, Vec3(1), "Zonabomba");

    standAt({0, 0, 3});
    EXPECT_TRUE(kit.health->btnAcelerame->isActive());
    standAt({0, 0, 6});
    EXPECT_FALSE(kit.health->btnAcelerame->isActive());
    stepSeconds(10);
    EXPECT_TRUE(showsHint("bombaHere"));
    // Once the boost is on, entering the zone again must not offer the button.
    kit.health->activadoSpeed = true;
    standAt({0, 0, 3});
    EXPECT_FALSE(kit.health->btnAcelerame->isActive());
}

TEST_F(Movement, ZonesSwitchTheSecurityCameraAndTheTravelPanelAndArmACutscene) {
    Salud& health = *kit.health;
    health.seguridad = createObject("Monitor").add<Camera>();
    // Each object starts in the state opposite to the one its zone should bring, so a zone that
    // does nothing fails the test.
    health.seguridad->enabled = false;
    health.panelViaje = createObject("Travel");
    health.panelViaje->setActive(false);
    health.cvJuego = kit.controlsCanvas;
    // This zone lies away from his path, so only its being switched on is tested, not what it sets
    // off.
    health.actCinematica = addZone({9, 1, 9}, Vec3(1)).get<BoxCollider>();
    health.actCinematica->enabled = false;
    addZone({0, 1, 3}, Vec3(1), "Camara");
    addZone({0, 1, 6}, Vec3(1), "PortHald");
    Object& arming = addZone({0, 1, 9}, Vec3(1), "Activador");

    standAt({0, 0, 3});
    EXPECT_TRUE(health.seguridad->enabled);
    standAt({0, 0, 6});
    EXPECT_FALSE(health.seguridad->enabled);
    EXPECT_TRUE(health.panelViaje->isActive());
    EXPECT_EQ(health.cvJuego->sortingOrder, 200);
    standAt({0, 0, 9});
    // Leaving the travel zone closes its panel, and the arming zone has switched itself off after
    // use.
    EXPECT_FALSE(health.panelViaje->isActive() || arming.isActive());
    EXPECT_EQ(health.cvJuego->sortingOrder, 0);
    EXPECT_TRUE(health.actCinematica->enabled);
}

TEST_F(Movement, DynamiteStandsHimUpAndSendsHimToTheStart) {
    addZone({0, 1, 3}, Vec3(2), "Dinamita");
    // He arrives crouched, so that being upright afterwards is the dynamite's doing.
    hands::press(Key::C);
    standAt({0, 0, 3});
    EXPECT_TRUE(kit.health->muriendo);
    EXPECT_FALSE(TarniPlayer::Instance->sentado);
    EXPECT_THAT(feet(), IsNear(Vec3(0), 0.05f));
}

TEST_F(Movement, TriggersArmEachOtherAndFireOnEntryOnly) {
    TarnEventTrigger& first = addTrigger({0, 1, 3}, Vec3(1));
    // It spans z 2.7 to 3.7 and the first 2.5 to 3.5, so 3.9 brings him up to the edge of this one
    // while it is unarmed.
    TarnEventTrigger& second = addTrigger({0, 1, 3.2f}, Vec3(1), {.armed = false, .once = false});
    const int& firstFired = countOf(first.ActivationEvent);
    const int& secondFired = countOf(second.ActivationEvent);
    standAt({0, 0, 3.9f});
    EXPECT_EQ(secondFired, 0);

    // The list holds an empty entry, which must be passed over, and the trigger itself, which must
    // not make it fire a second time.
    first.triggersToArmOnActivation = {nullptr, second, first};
    standAt({0, 0, 3});
    EXPECT_EQ(secondFired, 0) << "he was inside when it was armed";
    for (int visit = 0; visit < 2; ++visit) {
        standAt({});
        standAt({0, 0, 3});
    }
    // He entered the first trigger three times and the second, once armed, twice.
    EXPECT_EQ(firstFired, 1);
    EXPECT_EQ(secondFired, 2);
}

}  // namespace

}  // namespace vant
