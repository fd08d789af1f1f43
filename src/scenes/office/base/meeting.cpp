// Once the lockdown is over, the lord calls the boss to account in the meeting room, and they leave a pass behind.

#include "flow/game/GameGestor.h"
#include "puzzles/machines/ControlTelePort.h"
#include "scenes/kit/items/item_models.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/stage/hints.h"
#include "scenes/office/Lockdown.h"
#include "scenes/office/base/base_story.h"

namespace vant {

namespace {

constexpr uint32_t kPassColor = 0x2fd6a8;

void addPass(const BaseStory& story) {
    const Office& office = story.office;
    // A named local because addItem is given its address, so it has to live at least until that
    // call returns.
    const Shapes model = cardModel(kPassColor);
    auto& pass = addItem(eInventoryItems::NOUSABLE, office.at("item.base-pass"),
                         {.name = "Base/pass", .model = &model, .storedAtOnce = true});
    pass.object().name = "BasePass";
    // The pass starts out of the world. The game manager gets the reference through paseHald
    // below, so it can be reached while inactive.
    pass.object().setActive(false);
    addItemIcon(story.stage, pass.object());
    story.stage.game->paseHald = pass.object();

    // Picking up the pass does three things: it changes what the teleport's door requires, tells
    // the terminal, and shows a text. The door "teleport" and miTeleport must therefore exist
    // before this runs.
    pass.obtained.add(office.doors.at("teleport").handle, &TarnInteraccionActivar::ChangeRequired);
    pass.obtained.add(story.stage.game->miTeleport, &ControlTelePort::cogidoTele);
    pass.obtained.add(story.stage.game, &GameGestor::SacaTexto, "Base/passFound");
}

// Plays with a double of the pass, so the real item stays untouched by the cutscene. The double's
// slide ends at the marker where the real one lies, so moving that marker moves both.
void addMeetingCutscene(const BaseStory& story) {
    constexpr float kLength = 27;
    const RoomPlan room(story.office, "meeting-room");
    const Actor &hero = story.hero, &boss = story.boss, &lord = story.lord;
    // Despite its name, head is a point on the floor: the two-number form of room() gives y 0. The
    // lord stands there, and both beams take it as the place of his feet.
    const Vec3 head = room(1.6f, 4.4f), passPlace = story.office.at("item.base-pass").position;
    Object& pass = createObject("PassDouble", room(2.7f, 0.77f, 4.4f));
    showModel(pass, cardModel(kPassColor));
    pass.setActive(false);

    Screenplay play(story, kLength);
    play.lamp(0, kLength, room(3.2f, 2.3f, 3.6f), 0xb8a8ff, 5, 0.6f);
    play.lamp(0, kLength, room(6.4f, 2, 3.8f), 0xffd8b0, 5, 0.9f);

    play.enter(0, kLength, hero, room(5.6f, 6.6f), 180, "look around").line(0.8f, "Base/meeting/1");
    play.shot(0, {.from = room(8.6f, 1.9f, 2.2f), .to = room(8, 1.6f, 2.6f), .lookAt = room(4, 1.1f, 5.4f)});
    play.beam(1.2f, 4.6f, head).act(1.6f, hero, "startle").act(2.4f, hero, "crouch", 0.5f);
    // He appears at 3.2 s inside the beam that burns from 1.2 to 4.6 s, and vanishes at 22.4 s
    // inside the one from 20.6 to 23.4 s. Keep both moments within their beams, or he pops in and
    // out in plain view.
    play.enter(3.2f, 22.4f, lord, head, 90, "arms crossed").sound(3.2f, "Sting");

    play.enter(4, 25.6f, boss, room(9.3f, 2), -90).sound(4, "DoorOpen");
    play.walk(4, 6.6f, boss, {room(8.2f, 2.5f), room(7.7f, 3.3f)}).face(6.6f, boss, head);
    play.shot(4.6f, lord.closeUp(0.5f, 2.4f)).act(4.6f, lord, "talk");
    play.line(4.8f, "Base/meeting/2", "LordAlert");

    play.shot(9, boss.closeUp(0.5f, 1.9f)).act(9, boss, "shrug").act(10.8f, boss, "talk");
    play.line(9.2f, "Base/meeting/3", "BossGrumble");

    play.shot(13, {.from = room(2.2f, 1.5f, 2.4f), .lookAt = room(1.9f, 1.5f, 4.4f), .panTo = room(2.6f, 1.1f, 4.4f)});
    play.act(13, lord, "point");
    play.line(13.2f, "Base/meeting/4", "Mumble").act(15, lord, "give");
    // The double appears 0.6 s into the "give" gesture and rests for 0.8 s before it slides off at
    // 16.4 s. The shot at 16.6 s then pans the same way.
    play.place(15.6f, pass, room(2.7f, 0.77f, 4.4f), 0).showDuring(15.6f, kLength, pass);
    play.slide(16.4f, 18, pass, {passPlace}, Ease::Out).sound(16.4f, "woosh");
    play.shot(16.6f, {.from = room(7.5f, 1.05f, 4.75f), .lookAt = room(3, 1.2f, 4.4f), .panTo = room(6, 0.9f, 4.4f)});

    play.act(18, lord, "talk");
    play.line(18.2f, "Base/meeting/5", "Mumble").beam(20.6f, 23.4f, head);
    play.shot(19.4f, {.from = room(6.9f, 1.05f, 7.3f), .lookAt = room(3, 1.3f, 4.8f), .fieldOfView = 56});
    play.act(22.2f, boss, "roar");
    play.line(22.4f, "Base/meeting/6", "BossAlert");
    play.shot(22.4f, {.from = room(5.4f, 1.2f, 4.9f),
                      .to = room(6.1f, 1.1f, 4.7f),
                      .lookAt = room(7.9f, 1.5f, 3.1f),
                      .panTo = passPlace});
    // The run ends at 25.6 s, the time at which his enter call above takes him away. Retime the
    // two together.
    play.walk(23.6f, 25.6f, boss, {room(8.4f, 2.3f), room(9.4f, 2)}, "run");
    play.install(&GesTimeLine::cineReunio, {.music = "CineMaticBSO"});
}

}  // namespace

void addMeeting(BaseStory& story) {
    addPass(story);
    addMeetingCutscene(story);
    // The trigger waits inactive until the lockdown lifts, so walking through the room earlier
    // doesn't start the scene.
    Object& zone = addZone(RoomPlan(story.office, "meeting-room")(4.6f, 1, 4.8f), {8.4f, 2, 5.8f}, "Cinematica");
    zone.setActive(false);
    story.office.lockdown->lifted.add(zone, &Object::setActive, true);
}

}  // namespace vant
