// The cyborg holds the front door shut. With it defeated, the player can simply walk out.

#include "common/scene_names.h"
#include "enemies/cyborg/CtrlRobot.h"
#include "flow/game/GameGestor.h"
#include "platform/scene_loading.h"
#include "player/interaction/InteraccionLlaveSalida.h"
#include "scenes/office/base/base_story.h"

namespace vant {

namespace {

/// Long enough to read what the shot itself reports.
constexpr float kNewsDelay = 2.5f;

/// The staff who got out first wait in the road, on either side of the crossing.
void addWelcome(Screenplay& play, const RoomPlan& street, float cheerTime) {
    // Two stand on either side of x 10, the line along which the hero leaves at the end. Keep that
    // line free when moving them.
    const std::pair<Character, Vec3> staff[] = {{Character::Clerk, street(8.2f, 7.4f)},
                                                {Character::Designer, street(11.7f, 7.2f)},
                                                {Character::Accountant, street(8.6f, 6)},
                                                {Character::Analyst, street(11.4f, 5.8f)}};
    bool dances = false;
    for (const auto& [who, place] : staff) {
        const Actor worker = addActor("FreedWorker", who);
        // enter sets the yaw at 0 s, so the turn towards the crossing comes just after it, at 0.1
        // s.
        play.enter(0, play.length(), worker, place, 0, "look around").face(0.1f, worker, street(10, 9));
        play.act(cheerTime, worker, dances ? "dance" : "wave");
        dances = !dances;
        // Staggers the cheering: with a start at 4.6 s the four begin at 4.6, 4.85, 5.1 and 5.35
        // s, waving and dancing in turn. The parameter is a copy, so the caller's time doesn't
        // change.
        cheerTime += 0.25f;
    }
}

void addVictoryCutscene(const BaseStory& story) {
    constexpr float kLength = 21;
    const RoomPlan street(story.office, "porch");
    const Actor &hero = story.hero, &boss = story.boss;

    Screenplay play(story, kLength);
    play.inClearAir().lamp(0, kLength, street(10, 3, 8.5f), 0xffe0b8, 9, 0.7f);
    play.enter(0, kLength, hero, street(10, 0.06f, 13.4f), 180).line(1, "Base/victory/1");
    // The first leg stays at height 0.06, and the second ends at 0, which brings him down to the
    // road.
    play.walk(0.3f, 3.6f, hero, {street(10, 0.06f, 10.8f), street(10, 9.2f)}, "walk", "look around");
    play.shot(0, {.from = street(9, 0.7f, 8.6f), .to = street(9.3f, 1.3f, 6.6f), .lookAt = hero.face()});

    addWelcome(play, street, 4.6f);
    play.shot(4.6f,
              {.from = street(10.8f, 1.8f, 12), .to = street(10.6f, 1.7f, 11.2f), .lookAt = street(10, 1.2f, 6.4f)});
    play.line(4.8f, "Base/victory/2", "yeah1").act(5.4f, hero, "wave");

    // He runs from 7.6 to 9.2 s, and the shot cuts to him at 8.4 s, so he is caught in motion
    // before he stops and roars.
    play.enter(7.6f, kLength, boss, street(10, 18), 180).walk(7.6f, 9.2f, boss, {street(10, 14.2f)}, "run", "roar");
    play.shot(8.4f,
              {.from = street(10.1f, 1.2f, 11), .to = street(10, 1.4f, 11.8f), .lookAt = street(10, 1.6f, 14.2f)});
    play.line(9, "Base/victory/3", "BossAlert").act(11.2f, boss, "point").act(12, hero, "idle");

    play.face(11.6f, hero, street(10, 14)).shot(12.6f, hero.closeUp(0.3f)).act(13, hero, "salute");
    play.line(12.8f, "Base/victory/4").act(15, boss, "stunned");
    // This walk lasts to the very end, past the staff to z 2.6, while the camera rises from 1.3 to
    // 5 and pans back to the porch. He is therefore still moving when the next scene loads.
    play.line(15.4f, "").walk(15.4f, kLength, hero, {street(10, 7), street(10, 2.6f)});
    play.shot(15.4f, {.from = street(10.4f, 1.3f, 2.6f),
                      .to = street(12, 5, 0.8f),
                      .lookAt = street(10, 1.5f, 10),
                      .panTo = street(10, 3, 14),
                      .fieldOfView = 60});
    play.install(&GesTimeLine::cineWin, {.ending = [] { loadScene(sceneNames::EscenaFinal); }, .music = "Victory"});
}

}  // namespace

void addVictory(BaseStory& story) {
    const Ref<GameGestor> game = story.stage.game;
    // The cast is unchecked: the door "front" must really carry an InteraccionLlaveSalida. A
    // reference to the base type wouldn't do for the listeners below, which set usable.
    auto& frontDoor = static_cast<InteraccionLlaveSalida&>(story.office.doors.at("front").handle);
    // Defeating the cyborg changes what the door requires and also makes it usable.
    story.cyborg->defeated.add(frontDoor, &TarnInteraccionActivar::ChangeRequired);
    story.cyborg->defeated.add(frontDoor, [&frontDoor] { frontDoor.usable = true; });
    story.cyborg->defeated.add(game, &GameGestor::SacaTextoConDelay, "Base/cyborgDown", kNewsDelay);

    // The zone covers the porch from z 0.4 to 13 and doesn't ask whether the cyborg is beaten. It
    // relies on the front door to keep the player inside until then, so another way out would also
    // win the game.
    whenPlayerEnters(RoomPlan(story.office, "porch")(10, 1, 6.7f), {19.6f, 2, 12.6f}).add(game, &GameGestor::Ganamos);
    addVictoryCutscene(story);
}

}  // namespace vant
