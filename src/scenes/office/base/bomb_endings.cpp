// The bomb goes off: behind a player who has teleported away, cleanly or not by the difficulty, or under him.

#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "puzzles/machines/ControlTelePort.h"
#include "scenes/office/base/base_story.h"

namespace vant {

namespace {

/// The hero waits on the office's pad, and is gone at `vanishTime`.
void leaveByTeleport(const BaseStory& story, Screenplay& play, float vanishTime) {
    const Marker& pad = story.office.level.marker("teleport.office");
    const Vec3 feet = pad.pointAt(kUp * 0.1f);
    play.inClearAir();
    play.enter(0, vanishTime, story.hero, feet, toEuler(pad.rotation).y, "look around");
    // The beam outlasts the hero by half a second and the puff starts as he goes, so his
    // disappearance is covered from both sides.
    play.beam(1.4f, vanishTime + 0.5f, feet).effect(vanishTime, vanishTime + 2, Effect::Puff, feet + kUp);
    play.signal(vanishTime, story.stage.game->miTeleport, &ControlTelePort::Cambiando).sound(vanishTime, "PowerDown");
    // These points are in the pad's own frame, so the framing holds if the marker is moved or
    // turned in the level.
    play.shot(0, {.from = pad.pointAt({1.9f, 1.5f, 3.4f}),
                  .to = pad.pointAt({1.5f, 1.2f, 2.7f}),
                  .lookAt = pad.pointAt({0, 1.25f, 0.4f}),
                  .fieldOfView = 58,
                  .shake = 0.6f});
}

/// The bomb's display counts down from `count`, and it goes off a moment after zero. Gives that moment.
float countToZero(const BaseStory& story, Screenplay& play, float at, int count) {
    // With count 4 from second 5, the numbers 4 to 0 fall on seconds 5 to 9 and the bang on 9.6. A
    // count of 0 gives a single signal and a bang 0.6 seconds after `at`.
    const Vec3 bomb = story.office.at("bomb-place").position;
    for (int left = count; left >= 0; --left) {
        // Each signal keeps its own copy of the number. BombFuse sees tiempoSalir change and does
        // the rest, the digits and the tick.
        play.signal(at + float(count - left), [game = story.stage.game, left] { game->tiempoSalir = left; });
    }
    const float end = at + float(count) + 0.6f;
    // bomplaced is looked up here, while the ending is being built, so addBombQuest must have set
    // it by then.
    play.blast(end, bomb + kUp * 0.4f).hide(end, story.stage.game->bomplaced);
    play.shot(end, {.from = bomb + Vec3(-0.7f, 1.5f, 4.6f), .lookAt = bomb + kUp, .fieldOfView = 60, .shake = 4});
    return end;
}

// The camera creeps from 1.4 to 0.85 in front of the bomb, low enough to read its display.
Shot bombCloseUp(const BaseStory& story) {
    const Vec3 bomb = story.office.at("bomb-place").position;
    return {.from = bomb + Vec3(-0.3f, 0.5f, 1.4f), .to = bomb + Vec3(-0.1f, 0.3f, 0.85f), .lookAt = bomb + kUp * 0.2f};
}

/// The hero and the envoy watch the tower fall, for eleven seconds from `at`.
void watchFromTheHill(const BaseStory& story, Screenplay& play, float at, std::string lastWords) {
    const Overlook& hill = story.overlook;
    hill.open(play, at);
    hill.bringTowerDown(play, at + 0.6f);
    // Both stay until the cutscene's end, so the caller must make it long enough: the callers here
    // leave 12.5 seconds after `at`.
    play.enter(at, play.length(), story.hero, hill(-0.5f, 0, 0), 5);
    play.enter(at, play.length(), story.envoy, hill(0.7f, 0, -0.1f), 0, "arms crossed");
    play.shot(
        at,
        {.from = hill(-2.2f, 1.2f, -5.5f), .to = hill(-1.7f, 1.6f, -3.4f), .lookAt = hill(2, 3, 40), .shake = 0.7f});
    play.act(at + 0.9f, story.hero, "startle").act(at + 2.4f, story.hero, "idle");

    // The camera turns round to the two faces about when the tower has finished sinking, so the
    // last words are not spoken over the fall.
    play.shot(at + 7, {.from = hill(0.3f, 1.5f, 2.4f), .to = hill(0.1f, 1.6f, 3.2f), .lookAt = hill(0.1f, 1.4f, 0)});
    play.face(at + 7, story.envoy, hill(-1.5f, 0, 1.5f)).act(at + 7, story.envoy, "talk");
    play.line(at + 7.1f, std::move(lastWords), "Mumble").act(at + 8.6f, story.hero, "nod");
}

// The player gets away alone: he leaves the pad, the boss finds the bomb in the server room, and
// the hill follows. The whole lasts 10.6 + 12.5 = 23.1 seconds.
void addCleanEscape(const BaseStory& story) {
    constexpr float kOnTheHill = 10.6f;
    const RoomPlan servers(story.office, "server-room");
    const Actor& boss = story.boss;

    Screenplay play(story, kOnTheHill + 12.5f);
    leaveByTeleport(story, play, 3.6f);
    play.line(1.8f, "Base/bomb/1");

    play.enter(4.8f, 9.8f, boss, servers(5.4f, 4), 90)
        .walk(4.8f, 6.8f, boss, {servers(7.1f, 3.6f), servers(7.5f, 2.6f)});
    play.shot(4.8f, {.from = servers(8.3f, 0.4f, 0.45f), .lookAt = servers(7.3f, 1.1f, 3), .fieldOfView = 62});
    play.act(6.9f, boss, "startle");
    play.line(6.2f, "Base/bomb/2", "BossGrumble");
    Shot lastLook = bombCloseUp(story);
    // Starting where the move would end holds the camera still at its closest for the last
    // numbers.
    lastLook.from = lastLook.to;
    play.shot(8, lastLook);
    // The bang comes at 5 + 4 + 0.6 = 9.6, one second before the cut to the hill. kOnTheHill is a
    // constant of its own, so a change to the start or the count has to be carried over to it by
    // hand.
    countToZero(story, play, 5, 4);

    play.line(kOnTheHill, "");
    watchFromTheHill(story, play, kOnTheHill, "Base/bomb/3");
    play.install(&GesTimeLine::finVarnoten,
                 {.ending = endsRunWith(story.stage, "Base/end/bomb"), .music = "CineMaticBSO"});
}

/// The boss leaps into the beam, and it drops them both in the elevator at the bottom of its shaft.
void addNarrowEscape(const BaseStory& story) {
    constexpr float kInTheCarPark = 4.8f, kOnTheHill = 16;
    const RoomPlan park(story.office, "car-park");
    const Marker& pad = story.office.level.marker("teleport.office");
    const Ref<GameGestor> game = story.stage.game;
    const Actor &hero = story.hero, &boss = story.boss, &envoy = story.envoy;
    const Vec3 doors = story.office.at("door.lift-bottom").position;
    // This happens while the office is built and not when the ending plays. AbreAscensor and
    // CierraAscensor are signalled further down, for the doors at the bottom of the shaft.
    game->posElevador = createObject("ElevatorAtTheBottom", doors);

    Screenplay play(story, kOnTheHill + 12.5f);
    leaveByTeleport(story, play, 3.8f);
    // The boss starts 4.2 in front of the pad, turned to face it, and goes at the same 3.8 as the
    // hero, so that one beam seems to take both.
    play.enter(2, 3.8f, boss, pad.pointAt({0, 0, 4.2f}), toEuler(pad.rotation).y + 180);
    play.walk(2, 3.8f, boss, {pad.pointAt({0, 0.1f, 0.5f})}, "run").act(2.6f, hero, "cower");
    // The arc bridges the cut: it starts just before the two vanish and ends as the car park
    // appears.
    play.line(2, "Base/narrow/1", "BossAlert").effect(3.6f, kInTheCarPark, Effect::ElectricArc, pad.pointAt(kUp), 2);

    play.shot(kInTheCarPark, {.from = doors + Vec3(1.2f, 1.1f, 5.6f),
                              .to = doors + Vec3(1, 1.3f, 4.2f),
                              .lookAt = doors + kUp * 1.2f,
                              .shake = 0.5f});
    play.line(kInTheCarPark, "Base/narrow/2", "ElevatorDing").signal(5.2f, game, &GameGestor::AbreAscensor);
    // Both are entered anew inside the elevator, with the boss deeper in, so the hero has a clear
    // run through the doors.
    play.enter(kInTheCarPark, kOnTheHill, hero, doors + Vec3(0, 0, -0.7f), 0, "crouch");
    play.enter(kInTheCarPark, 12, boss, doors + Vec3(0, 0, -1.6f), 0, "stunned");
    play.walk(6.6f, 9.2f, hero, {doors + kForward * 2.0f, doors + Vec3(0.1f, 0, 7)}, "flee", "cower");

    play.shot(8.2f, {.from = doors + Vec3(0.2f, 1.5f, 1.7f), .lookAt = boss.face(), .zoomTo = 38, .roll = 5});
    play.act(8.3f, boss, "roar");
    play.line(8.4f, "Base/narrow/3", "BossCatch");
    // The hero's run ends at 9.2, so he is well outside when the doors shut the boss in. The boss
    // stays entered until 12, just past the blast at the doors.
    play.signal(9.6f, game, &GameGestor::CierraAscensor);

    play.enter(11.2f, kOnTheHill, envoy, park(25, 11), 200, "wave").line(11.3f, "Base/narrow/4", "GuardShout");
    play.shot(11.2f, {.from = park(24.6f, 1, 14.2f), .lookAt = park(23.8f, 1.3f, 4), .fieldOfView = 56, .shake = 2});
    play.walk(11.3f, 13.2f, hero, {park(23.9f, 11)}, "flee");
    play.beam(13, kOnTheHill, park(24.4f, 11));
    // The later blasts move from z 4 to 6 and then 9, closing in on the pair at 11 and on the
    // camera behind them.
    play.blast(11.8f, doors + Vec3(0, 1.2f, 0.6f))
        .blast(12.9f, park(27, 2, 4), 1.2f)
        .blast(14, park(21, 1.6f, 6), 1.3f);
    // Both were entered until kOnTheHill, so they are hidden early, inside the beam, to look
    // teleported. watchFromTheHill enters them again.
    play.hide(14.6f, hero).hide(14.6f, envoy);
    play.blast(15, park(24, 1.2f, 9), 1.5f);

    play.line(kOnTheHill, "");
    watchFromTheHill(story, play, kOnTheHill, "Base/narrow/5");
    play.install(&GesTimeLine::finNewExtreme,
                 {.ending = endsRunWith(story.stage, "Base/end/narrow"), .music = "Chase"});
}

// The bomb catches the player still in the building: a last look at the display, the run down the
// corridor, then the burning front seen from the street.
void addTooLate(const BaseStory& story) {
    constexpr float kLength = 14, kInTheStreet = 7.6f;
    const RoomPlan corridor(story.office, "corridor-east"), street(story.office, "porch");
    const Actor& hero = story.hero;

    Screenplay play(story, kLength);
    // He may have been at the wheel.
    play.inClearAir().signal(0, [] { audio::stop("carRun"); });
    play.shot(0, bombCloseUp(story)).sound(2, "AlarmShort");
    // A count of 0 shows only the zero, at 2.6, and gives a bang at 3.2. The chase is timed from
    // that value and so starts at 4, but kInTheStreet is fixed and has to stay after the chase's
    // last blast, at 6.8.
    const float bang = countToZero(story, play, 2.6f, 0);

    const float chase = bang + 0.8f;
    play.enter(chase, kInTheStreet, hero, corridor(1.5f, 8.4f), 180).line(chase, "Base/late/1");
    play.walk(chase, chase + 2.1f, hero, {corridor(1.4f, 2.8f)}, "flee", "die").sound(chase + 2, "Scream");
    // The camera backs away down the corridor ahead of the hero and looks past him at the fire
    // that follows.
    play.shot(chase, {.from = corridor(1.9f, 1.2f, 4.6f),
                      .to = corridor(1.7f, 0.9f, -1),
                      .lookAt = corridor(1.5f, 1.3f, 10),
                      .fieldOfView = 62,
                      .roll = 5,
                      .shake = 2.5f,
                      .ease = Ease::Out});
    // The blasts follow him at z 11, 7.5 and 3.6, while he runs from 8.4 to 2.8 and falls there at
    // 6.1.
    play.blast(chase + 0.3f, corridor(1.8f, 1.3f, 11)).blast(chase + 1.5f, corridor(1.5f, 1.3f, 7.5f));
    play.blast(chase + 2.8f, corridor(1.5f, 1.2f, 3.6f), 1.2f);

    play.shot(kInTheStreet, {.from = street(7, 1, 3.5f),
                             .to = street(6, 1.5f, 1.6f),
                             .lookAt = street(10, 4, 14),
                             .fieldOfView = 60,
                             .shake = 1});
    play.line(kInTheStreet + 1.5f, "Base/late/2").sound(kInTheStreet + 0.5f, "cristales");
    play.lamp(kInTheStreet, kLength, street(10, 5, 11), 0xff8a40, 16);
    float when = kInTheStreet + 0.3f;
    // The windows go one after another, at 7.9, 8.8 and 9.7, but their fires all burn until the
    // cutscene's end.
    for (const Vec3& window : {street(13.8f, 4.8f, 13.5f), street(6.2f, 4.8f, 13.5f), street(10, 0.6f, 13.2f)}) {
        play.blast(when, window + kUp * 0.6f, 1.4f).effect(when, kLength, Effect::Fire, window, 1.6f);
        when += 0.9f;
    }
    play.install(&GesTimeLine::finVantog, {.ending = endsRunWith(story.stage, "Base/end/late"), .music = "GameOver"});
}

}  // namespace

// This only installs the three cutscenes, each in a GesTimeLine slot of its own; none is played
// from here.
void addBombEndings(BaseStory& story) {
    addCleanEscape(story);
    addNarrowEscape(story);
    addTooLate(story);
}

}  // namespace vant
