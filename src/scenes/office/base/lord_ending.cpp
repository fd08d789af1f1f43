// The lord's door opens only to somebody who holds the hunter weapon, and that is just whom he is waiting for.

#include "enemies/cyborg/CtrlRobot.h"
#include "enemies/guards/PatrolVarn.h"
#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "platform/renderer/occluder.h"
#include "player/interaction/InteractSymbol.h"
#include "scenes/kit/items/item_models.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/office/base/base_story.h"
#include "scenes/office/stand_in.h"

namespace vant {

namespace {

constexpr uint32_t kGold = 0xc9a040;
constexpr uint32_t kTankGreen = 0x50ffa0;

/// From its hinge along +X, with half of the emblem at its free edge.
Shapes leafModel(Vec2 size) {
    Shapes leaf;
    leaf.paint(0x3d2a58).box(Vec3(size / 2.0f, 0), Vec3(size, 0.1f), 0.01f);
    leaf.paint(kGold);
    // The uprights are 0.13 deep and the cross rails 0.125, both deeper than the 0.1 leaf, so the
    // gold stands proud on either face. The small difference between the two keeps their faces
    // from lying in one plane where they cross, which would flicker.
    for (const float x : {0.1f, size.x - 0.03f}) leaf.box({x, size.y / 2, 0}, {0.05f, size.y, 0.13f}, 0.008f);
    for (const float y : {0.2f, 0.75f, size.y - 0.2f}) leaf.box({size.x / 2, y, 0}, {size.x, 0.05f, 0.125f}, 0.008f);
    leaf.sides(20).glow(paints::violet);
    for (const float radius : {0.14f, 0.3f, 0.46f}) {
        // Half rings centred on the free edge, one per face, set at 0.055 because the leaf's own
        // surface is at 0.05. The other leaf brings the second half, so closed doors show complete
        // circles and opening them splits the emblem.
        for (const float z : {-0.055f, 0.055f}) leaf.torus({{size.x, 1.65f, z}, {90, 180, 0}}, radius, 0.016f, 180);
    }
    return leaf;
}

// Stages the audience with the lord. The door passed in must already have its Occluder and its
// "Left" and "Right" parts, which addLordDoor gives it, because the script looks them up.
void addAudience(const BaseStory& story, Object& door) {
    constexpr float kLength = 29, kInTheThroneRoom = 6.5f;
    const RoomPlan hall(story.office, "base-hall"), room(story.office, "lord-throne-room");
    const Actor &hero = story.hero, &lord = story.lord;
    Object& weapon = addPart(*hero.figure.rightGrip, "WeaponDouble", gunModel(), {0, -0.02f, -0.08f}, {90, 0, 0});
    weapon.setActive(false);

    Screenplay play(story, kLength);
    // The Screenplay constructor keeps out the real boss and secretary, but not the cyborg, so
    // this cutscene has to name it.
    keepOutOfShot(play, story.cyborg->object());
    play.inClearAir().showDuring(0, 21.5f, weapon);
    // The occluder's panel covers the whole doorway and doesn't swing with the leaves. If it
    // stayed on, the hall beyond could be culled while the doors stand open.
    play.signal(0, [occluder = door.get<Occluder>()] { occluder->enabled = false; });
    play.enter(0, kLength, hero, hall(12, 14), 0).line(2, "Base/lord/1", "DoorMetal");
    // The clip finds the leaves by the part names given in addLordDoor, so renaming one there
    // means renaming it here. The hero sets off at 3.6 s, while they are still swinging.
    play.animate(2, door, Clip("Open", 2.2f).turnTo("Left", {0, 95, 0}).turnTo("Right", {0, -95, 0}));
    play.shot(0, {.from = hall(12.9f, 1.2f, 10.6f), .to = hall(12.5f, 1.6f, 12.6f), .lookAt = hall(12, 1.7f, 17)});
    play.walk(3.6f, kInTheThroneRoom, hero, {hall(12, 17.6f)});

    play.enter(kInTheThroneRoom, kLength, lord, room(11, 7), 180, "arms crossed");
    // The hero has been on show since 0, so he is placed rather than entered again. His jump
    // between rooms, the lord's entrance and the new camera shot share one time, which hides the
    // jump behind the cut.
    play.place(kInTheThroneRoom, hero, room(11, 0.2f), 0).walk(kInTheThroneRoom, 9.4f, hero, {room(11, 3.6f)});
    play.lamp(kInTheThroneRoom, kLength, room(11.6f, 2, 5.2f), 0xd8c0ff, 4.5f, 0.6f);
    play.shot(kInTheThroneRoom,
              {.from = room(13.6f, 3.2f, 0.6f), .to = room(12.4f, 1.5f, 1.6f), .lookAt = lord.face()});
    play.line(7, "Base/lord/2", "LordAlert").act(7, lord, "talk");

    play.shot(11, {.from = room(9.5f, 1.4f, 5.4f), .lookAt = room(11, 1.35f, 3.9f), .zoomTo = 42});
    play.act(11, hero, "point");
    play.line(11, "").sound(11.4f, "GunCharge").sound(12.8f, "GunShot");
    // The flash shares 12.8 s with the sound of the shot and sits between the hero at z 3.6 and
    // the lord at z 7. The lord reacts 0.2 s later, when the arc starts just in front of him. Move
    // these times together.
    play.effect(12.8f, 14, Effect::MuzzleFlash, room(11.2f, 1.45f, 4.6f), 1.5f);
    play.shot(13.1f, {.from = room(11.8f, 1.5f, 3), .lookAt = lord.face(), .fieldOfView = 42, .shake = 1.2f});
    play.act(13, lord, "shocked");
    play.effect(13, 14.8f, Effect::ElectricArc, room(11, 1.5f, 6.7f), 1.8f).sound(13, "shock");
    play.act(14.8f, lord, "laugh").sound(14.8f, "BossLaugh");

    play.shot(16.6f, lord.closeUp(-0.4f, 1.8f)).act(16.6f, lord, "talk");
    play.line(16.7f, "Base/lord/3", "Mumble");
    play.act(17, hero, "idle").walk(19.6f, 21.6f, lord, {room(11, 5.2f)}, "walk", "point");
    play.shot(21.5f, hero.closeUp(0.5f, 1.1f));
    // The weapon's showDuring ends at 21.5 s too, so the clatter and the cut to the hero's face
    // cover its disappearance from his hand. Change the three together.
    play.line(21.6f, "Base/lord/4", "Mumble").sound(21.5f, "dropMetal1");
    play.showDuring(23, kLength, hero.figure.trance).sound(23, "hypnofx");
    play.shot(25, {.from = room(13.4f, 1.4f, 3.6f), .to = room(14, 4.4f, 1), .lookAt = room(11, 1.5f, 4.8f)});
    play.act(25, lord, "laugh").sound(25, "BossLaugh");
    // When this cutscene ends it calls PlayDead2, while addAftermath fills the cineDead2 slot.
    // Install comes last because it takes the subtitles collected so far.
    play.install(&GesTimeLine::videoLord,
                 {.ending = calls(story.stage.cinema, &GesTimeLine::PlayDead2), .music = "CineMaticBSO"});
}

// Builds the tank standing on the given point and leaves it inactive, for a cutscene to show. The
// plinth fills heights 0 to 0.4 and the cap 2.65 to 3.05. The glass, 2.25 high around 1.52, runs
// from 0.395 to 2.645 and so closes the gap between them.
Object& addEmptyTank(Vec3 place) {
    Object& tank = createObject("NewTank", place);
    Shapes frame;
    frame.sides(16).paint(0x404848).cylinder(kUp * 0.2f, 0.8f, 0.4f, 0.03f).cylinder(kUp * 2.85f, 0.8f, 0.4f, 0.03f);
    frame.cylinder(kUp * 4.5f, 0.12f, 3).glow(kTankGreen).cylinder(kUp * 0.41f, 0.64f, 0.03f);
    frame.cylinder(kUp * 2.64f, 0.64f, 0.03f);
    frame.paint(0x404848).mirrored([&] { frame.cylinder({0.72f, 1.52f, 0}, 0.04f, 2.25f); });
    showModel(tank, frame, "metal");
    // The glass is a child of its own because it needs another material than the metal frame.
    showModel(tank.addChild("Glass"), Shapes().sides(16).paint(kTankGreen).cylinder(kUp * 1.52f, 0.68f, 2.25f),
              "glass");
    addShine(tank, {0, 1.4f, -0.7f}, kTankGreen, 4, 1);
    tank.setActive(false);
    return tank;
}

/// What becomes of him: the second of the game's two deaths.
void addAftermath(const BaseStory& story) {
    constexpr float kLength = 11;
    const RoomPlan hall(story.office, "base-hall");
    const Actor& hero = story.hero;

    Screenplay play(story, kLength);
    keepOutOfShot(play, story.cyborg->object());
    play.showDuring(0, kLength, addEmptyTank(hall(12, 8)));
    play.enter(0, kLength, hero, hall(12, 0.6f, 8), 180).showDuring(0, kLength, hero.figure.trance);
    // He drifts up by 0.15 m over the full 11 s, which reads as floating. His start at 0.6 keeps
    // his feet above the glowing disc at about 0.41.
    play.slide(0, kLength, hero, {hall(12, 0.75f, 8)}).sound(0.5f, "Heartbeat");
    play.line(1.2f, "Base/lord/5");
    play.enter(0, kLength, story.lord, hall(13.5f, 7.5f), -100, "arms crossed");
    // The real patrollers are used here, not doubles. They line up along x 10.3, across the tank
    // from the lord, 1.3 m apart: the first at z 6.9, the second at 8.2. With no patrollers the
    // loop adds nothing. Each gets a marker object of its own to go to.
    float z = 6.9f;
    for (const Ref<PatrolVarn>& patroller : story.patrollers) {
        play.signal(0, patroller, &PatrolVarn::MeVoyPosicion, Ref(createObject("Onlooker", hall(10.3f, z))));
        play.signal(0, patroller, &PatrolVarn::NuevoGameOver).hide(kLength - 0.1f, patroller->object());
        z += 1.3f;
    }
    play.shot(0, {.from = hall(12, 2.15f, 6.9f),
                  .to = hall(12.2f, 1.6f, 2),
                  .lookAt = hall(12, 2.1f, 8),
                  .panTo = hall(12, 1.6f, 8)});
    play.install(&GesTimeLine::cineDead2, {.music = "GameOver"});
    // codeEnded reports other codes as well, such as the teleport's, hence the test. The stage is
    // captured by value because the handler runs long after this function has returned.
    story.stage.cinema->codeEnded.add([stage = story.stage](int code) {
        if (code == cutsceneCodes::SecondDeath) showEnding(stage, "Base/end/lord");
    });
}

}  // namespace

// Must run before addLordEnding, which dereferences story.lordDoor.
void addLordDoor(BaseStory& story) {
    const Marker& marker = story.office.level.marker("door.lord");
    const Vec2 size(marker.size);
    Object& door = placeObject("LordDoor", marker.pose());
    addPart(door, "Left", leafModel({size.x / 2, size.y}), kLeft * (size.x / 2));
    // Both leaves use the same model, hinged at the outer edges. The right one is turned round, so
    // its +X also runs to the middle. With a 3 m doorway, the left covers -1.5 to 0 and the right
    // 1.5 to 0, and the free edges meet at 0.
    addPart(door, "Right", leafModel({size.x / 2, size.y}), kRight * (size.x / 2), kToFront);
    addBulk(door, Vec3(size, 0.16f));
    const float half = size.x / 2;
    door.add<Occluder>().panels = {
        {Vec3(-half, 0, 0), Vec3(half, 0, 0), Vec3(half, size.y, 0), Vec3(-half, size.y, 0)}};

    // His emblem on the leaves asks for the hunter weapon.
    auto& emblem = door.add<InteractSymbol>();
    setUpUsable(emblem, {.prompt = "Base/lordDoor/open"});
    // FinConLord is called on every activation, armed or not. The listener after it handles just
    // the refusal, and returns early if the player has the weapon.
    emblem.ActivationEvent.add(story.stage.game, &GameGestor::FinConLord);
    emblem.ActivationEvent.add(emblem, [&emblem, game = story.stage.game] {
        if (game->conHunter) return;
        emblem.NecesitoCosas();
        audio::play("MachineRefuse");
        game->SacaTexto("Base/lordDoor/unarmed");
    });
    story.lordDoor = story.stage.missions->PuertaHaldX = door;
}

void addLordEnding(BaseStory& story) {
    addAudience(story, *story.lordDoor);
    addAftermath(story);
}

}  // namespace vant
