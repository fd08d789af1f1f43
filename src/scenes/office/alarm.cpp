// The siren that the virus sets off, and the panel by the elevator that silences it.

#include "flow/game/GameGestor.h"
#include "player/ui/Blink.h"
#include "puzzles/codes/CogePassword.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/stage/cutscenes.h"
#include "scenes/office/office_scene.h"
#include "scenes/office/stand_in.h"

namespace vant {

namespace {

constexpr float kSirenVolume = 0.45f;

// The black slot is centred where addAlarm puts the lever, and the dark bulb where it puts the
// glowing lamp. Moving one means moving the other.
Shapes panelModel() {
    Shapes model;
    model.paint(0xb02a20).box({0, 0.05f, 0.04f}, {0.42f, 0.58f, 0.08f}, 0.012f);
    model.paint(paints::black).box({0, -0.07f, 0.08f}, {0.1f, 0.26f, 0.01f});
    model.paint(0x481410).sphere({0, 0.4f, 0.06f}, 0.07f);
    return model;
}

// The rod starts at the origin, so turning the part swings the lever about its foot.
Shapes leverModel() {
    Shapes model;
    model.paint(paints::steel).limb({}, {0, 0.1f, 0.1f}, 0.012f, 0.012f);
    return model.paint(paints::paper).box({0, 0.1f, 0.1f}, {0.16f, 0.035f, 0.035f}, 0.01f);
}

// Builds the scene that plays when the lever is pulled. The first 3.5 seconds show the panel, the
// rest the boss walking up. The pull lasts from 1.4 to 1.8, and at 1.8 lamp, siren and blinking
// light all stop together, so these times have to be changed as a group.
void addSilencing(const Office& office, Object& lever, Object& lamp) {
    const Ref<GameGestor> game = office.stage.game;
    const Vec3 floor = flat(office.level.roomBounds("open-plan").center());
    Cutscene script(10.5f);
    Object& boss = addBossDouble(office, script, 3.5f, 10.5f, floor + Vec3(-1.8f, 0, 5));
    // Given relative to the boss, so that the shots aim at his face wherever the walk has brought
    // him.
    const Spot face(boss, {0, 1.75f, 0.1f});
    script
        .shot(0, {.from = office.spot("alarm-panel", {0.7f, 0.1f, 1.4f}),
                  .to = office.spot("alarm-panel", {0.35f, 0.1f, 1}),
                  .lookAt = office.spot("alarm-panel", {0, 0.1f, 0})})
        .animate(1.4f, lever, Clip("Pull", 0.4f).turnTo("", {90, 0, 0}))
        .sound(1.6f, "Switch")
        .hide(1.8f, lamp)
        .sound(1.8f, "electricOff")
        .signal(1.8f, game->Alarma, &AudioSource::stop)
        .signal(1.8f, game->miLuz, &Blink::UpCanceldate)
        .place(3.5f, boss, floor + Vec3(0, 0, 5.5f), 180)
        .walk(3.5f, 6.3f, boss, {floor + Vec3(0.4f, 0, 2.2f)}, "walk", "look around")
        .shot(3.5f, {.from = floor + Vec3(-1.2f, 0.9f, -1.5f), .to = floor + Vec3(-0.4f, 1.3f, -0.2f), .lookAt = face})
        .sound(6.4f, "BossGrumble")
        .shot(7, {.from = {boss, {-0.3f, 1.5f, 1.5f}}, .lookAt = face, .fieldOfView = 44, .zoomTo = 34, .roll = 5});
    // The script is moved away here, so every step has to be in it by now.
    addCutscene(
        office.stage, &GesTimeLine::videoAlarm, std::move(script),
        {.subtitles = {{2, "Office/alarm1"}, {6, "Office/alarm2"}}, .ending = calls(game, &GameGestor::FinAlarma)});
}

}  // namespace

void addAlarm(Office& office) {
    GameGestor& game = *office.stage.game;
    Object& panel = placeObject("AlarmPanel", office.at("alarm-panel"));
    showModel(panel, panelModel());
    addLettering(panel, "Office/alarm/sign", {0, 0.22f, 0.084f}, 0.07f, paints::paper, {0.38f, 0.12f});
    game.Alarma = panel.add<AudioSource>();
    game.Alarma->clip = "Alarm";
    game.Alarma->spatialBlend = 0;
    game.Alarma->volume = kSirenVolume;

    // Slightly larger than the dark bulb on the panel, 0.075 against 0.07, so that it covers it
    // while lit.
    Object& lamp = addPart(panel, "Lamp", Shapes().glow(0xff4030).sphere({0, 0.4f, 0.06f}, 0.075f));
    auto& handle =
        addHandle(lamp, "AlarmLever", {0, 0, 0.08f}, {0.46f, 0.6f, 0.2f}, {.prompt = "Office/alarm/silence"});
    // The handle hangs on the lamp, which starts inactive. The lever can therefore be used only
    // once the infected stick has switched the lamp on, and hiding the lamp in the cutscene takes
    // the handle away again.
    handle.ActivationEvent.add(game, &GameGestor::QuitaAlarma);
    lamp.setActive(false);
    office.terminal->stickInfected.add(lamp, &Object::setActive, true);
    addSilencing(office, addPart(panel, "Lever", leverModel(), {0, -0.07f, 0.08f}), lamp);
}

}  // namespace vant
