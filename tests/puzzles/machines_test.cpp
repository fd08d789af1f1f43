/*
 * Runs the weapon machine, the bomb bench and the time bomb from first part to finished result.
 * Parts and batteries are given to the player and spent by using named slots and buttons, and the
 * machine's fields, hints and sounds show how far it has come. The weapon and the bomb both need
 * three parts, and each test offers too few first to see the refusal. Some steps call the machine
 * directly, to reach cases that its buttons don't offer.
 */
#include "scenes/kit/puzzles/machines.h"
#include "common/preference_keys.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/level/GestorHaldoracion.h"
#include "platform/audio.h"
#include "platform/cutscene/script.h"
#include "platform/preferences.h"
#include "platform/renderer/mesh_renderer.h"
#include "puzzles/machines/ControlTelePort.h"
#include "puzzles/machines/GestorArma.h"
#include "puzzles/machines/GestorBomba.h"
#include "puzzles/machines/TiltMaterial.h"
#include "puzzles/props/GestorTimming.h"
#include "puzzles/puzzle_test.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

using enum eInventoryItems;

TEST_P(PuzzleOnEachDevice, TheWeaponIsMadeFromThreePartsAndReloadedWithAFreshBattery) {
    Ref<GestorArma> machine;
    begin([&] { machine = addWeaponMachine(byWall(0, 0, 0.5f), *stage.player.gun); });
    face({0, 1.3f, kWallZ});
    snapshot("idle");
    give(PARTEARMA, 2);
    // One battery is for making the weapon, the other for reloading it.
    give(BATTERY, 2);
    use("WeaponBattery");
    use("WeaponHatch");
    stepSeconds(1);
    // With two parts, the third slot stays empty and the make button can't be reached.
    for (const char* slot : {"WeaponSlot1", "WeaponSlot2", "WeaponSlot3"}) use(slot);
    EXPECT_EQ(machine->partesArma, 2);
    EXPECT_THROW(approach("WeaponMake"), Stuck);

    give(PARTEARMA);
    use("WeaponSlot3");
    use("WeaponMake");
    const float pressed = gameTime();
    face({0, 1.3f, kWallZ - 0.5f});
    snapshot("making");
    waitUntil("the weapon", [&] { return machine->armaCompleta->isActive(); });
    EXPECT_NEAR(gameTime() - pressed, 5, 0.2);
    EXPECT_FALSE(machine->hasEnergy);
    snapshot("made");

    // The spot just above the weapon is noted before it is picked up, because he has to face it
    // later to put the weapon back.
    const Vec3 chamber = machine->armaCompleta->position() + kUp * 0.06f;
    use("Hunter");
    stage.player.gun->tengoBalas = false;
    use("WeaponBattery");
    use("WeaponReload");
    // The first press finds no weapon in the machine and asks for it. Only after it is put in does
    // the same button reload it, which uses up the second battery.
    EXPECT_TRUE(showsHint("msgIntroduce"));
    face(chamber);
    press(Verb::Use);
    use("WeaponReload");
    EXPECT_TRUE(showsHint("msgReload"));
    EXPECT_TRUE(stage.player.gun->tengoBalas);
    EXPECT_EQ(countOf(BATTERY), 0);
}

TEST_F(PuzzleTest, WithoutABatteryTheHatchRefusesButThreePartsStillMakeTheWeapon) {
    Ref<GestorArma> machine;
    begin([&] { machine = addWeaponMachine(byWall(0, 0, 0.5f), *stage.player.gun); });
    face({0, 1.3f, kWallZ});
    // Refusals are compared with the count from before, so sounds made earlier don't matter.
    const auto refusals = [] { return audio::timesPlayed("MachineRefuse"); };
    const int before = refusals();

    machine->UnirArma();
    EXPECT_EQ(refusals(), before + 1);
    EXPECT_TRUE(showsHint("msgArmaLess"));
    machine->DetenerMotor();
    EXPECT_TRUE(showsHint("msgArmaLess"));

    use("WeaponHatch");
    // The hatch opens although the missing battery sounds a refusal.
    EXPECT_TRUE(machine->abierta);
    EXPECT_EQ(refusals(), before + 2);
    EXPECT_EQ(audio::timesPlayed("Hatch"), 1);
    stepSeconds(1);
    // On an open hatch the call adds two more refusals but doesn't play the hatch sound again.
    machine->AbrirPuerta();
    EXPECT_EQ(refusals(), before + 4);
    EXPECT_TRUE(showsHint("msgArmaLess"));
    EXPECT_EQ(audio::timesPlayed("Hatch"), 1);

    give(PARTEARMA, 3);
    for (const char* slot : {"WeaponSlot1", "WeaponSlot2", "WeaponSlot3"}) use(slot);
    use("WeaponMake");
    stepSeconds(5.2f);
    EXPECT_TRUE(machine->armaCompleta->isActive());
    EXPECT_FALSE(machine->faltanPiezas);
    const TiltMaterial& light = *machine->noBatery;
    const auto shows = [&](const MaterialPtr& material) { return light.miMesh->sharedMaterial() == material; };
    // The light changes every half second, so 1.1 seconds cover a full cycle. Seeing both
    // materials proves that it blinks and isn't stuck on one.
    EXPECT_TRUE(stepUntil([&] { return shows(light.dark); }, 1.1f));
    EXPECT_TRUE(stepUntil([&] { return shows(light.normal); }, 1.1f));
    EXPECT_TRUE(machine->btnBateria->enabled);
    EXPECT_FALSE(machine->btnReload->enabled);
}

TEST_F(PuzzleTest, AWeaponEarnedInAnEarlierGameLiesReady) {
    // The preference is written before the scene is built, so the machine finds it when it starts.
    prefs::setInt(prefKeys::weaponOk, 1);
    begin([&] { addWeaponMachine(byWall(0, 0, 0.5f), *stage.player.gun); });
    use("Hunter");
    EXPECT_TRUE(stage.player.gun->equipada);
}

TEST_P(PuzzleOnEachDevice, ThreePartsMakeTheBombWhoseCountdownStartsOnceOnItsSpot) {
    Ref<GestorBomba> bench;
    begin([&] {
        auto& base = createObject("Base").add<GestorHaldoracion>();
        base.skinNpc = base.object().add<MeshRenderer>();
        bench = addBombBench(byWall(0, 0, 0.5f), base);
        addBombSpot({0, 0, -3});
        // The end of the three-second cutscene calls FinbombaOk, so the bomb can be picked up only
        // after the scene has run its course.
        addCutscene(stage, &GesTimeLine::cineBombaDone, Cutscene(3),
                    {.ending = calls(stage.game, &GameGestor::FinbombaOk)});
        stage.game->miTeleport = createObject("Teleport").add<ControlTelePort>();
        stage.game->miTeleport->enabled = false;
        stage.game->destHaldX = stage.game->bomplaced = createObject("Signs");
    });
    give(BOMBPART, 2);
    // Two parts go in, and the third use has nothing to give and is refused.
    for (int i = 0; i < 3; ++i) use("BombBench");
    EXPECT_TRUE(showsHint("msgentregaNO"));
    EXPECT_FALSE(bench->bombaDone->isActive());
    snapshot("parts");

    give(BOMBPART);
    use("BombBench");
    EXPECT_TRUE(stage.game->enCinematica);
    use("SUPERBOMB");
    walkTo({0, 0, -1.2f});
    // Carrying the bomb close to the spot isn't enough. It has to land there to start the
    // countdown.
    EXPECT_FALSE(stage.game->detonado);
    throwAt({0, 0, -3}, 5.5f);
    stepSeconds(5);
    snapshot("placed");
    EXPECT_TRUE(stage.game->detonado);
    EXPECT_NEAR(stage.game->tiempoSalir, 54, 1);
    // The spot disappears once the bomb is placed, so the countdown can't be started a second
    // time.
    EXPECT_FALSE(findObject("BombSpot"));
}

TEST_F(PuzzleTest, TheTimeBombTicksFromTwelveToZero) {
    Ref<GestorTimming> bomb;
    begin([&] { bomb = addTimeBomb({{0, 1.45f, 0.6f}, {0, 180, 0}}); });
    // The count starts when the object is activated. Two ticks in 2.5 seconds take it from 12 to
    // 10, and the next second brings 9. After 18.5 seconds it rests at zero, with twelve ticks
    // played and none beyond.
    bomb->object().setActive(true);
    stepSeconds(2.5f);
    EXPECT_EQ(bomb->miContador->text, "00:10");
    snapshot("ticking");
    stepSeconds(1);
    EXPECT_EQ(bomb->miContador->text, "00:09");
    stepSeconds(15);
    EXPECT_EQ(bomb->miContador->text, "00:00");
    EXPECT_EQ(audio::timesPlayed("BombTick"), 12);
}

}  // namespace
}  // namespace vant
