// The faction's envoy explains the bomb and the weapon, and offers a way out for one.

#include "enemies/cyborg/CtrlRobot.h"
#include "flow/game/GameGestor.h"
#include "flow/level/GestorHaldoracion.h"
#include "flow/missions/GestorMision.h"
#include "puzzles/machines/ControlTelePort.h"
#include "scenes/kit/items/item_models.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/office/base/base_story.h"

namespace vant {

namespace {

/// What he has to say, by how far the player has got.
void advise(GameGestor& game) {
    // tenVarno decides: while it is false he sends the player after the parts, and once it is true
    // he tells him to carry the bomb.
    game.SacaTexto(game.miTeleport->tenVarno ? "Base/envoy/carryIt" : "Base/envoy/findParts");
}

// The card starts switched off. The offer cutscene shows it at second 23, and the cutscene of the
// finished bomb hides it, so it can be taken only between the two.
void addEscapeCard(BaseStory& story) {
    Object& card = placeObject("EscapeCard", story.office.at("item.escape-card"));
    showModel(card, cardModel(paints::amber));
    addShine(card, kUp * 0.4f, paints::amber, 1.6f);
    card.add<BoxCollider>(Vec3(0.5f, 0.2f, 0.5f), kUp * 0.1f).setTrigger(true);
    auto& accept = makeUsable(card, {.prompt = "Base/envoy/accept", .once = true, .sound = "pickPass"});
    // Taking the card first readies the game for a cutscene, then plays the early flight. It can
    // be used once, so the ending cannot be started twice.
    accept.ActivationEvent.add(story.stage.game, &GameGestor::ComunCine);
    accept.ActivationEvent.add(story.stage.cinema, &GesTimeLine::PlayVarnoChunga);
    card.setActive(false);
    story.escapeCard = card;
}

// The envoy sets out the choice between the bomb and the card. Both must exist beforehand as
// objects in the story: story.escapeCard and story.cyborg are used while the cutscene is built.
void addOfferCutscene(const BaseStory& story) {
    constexpr float kLength = 33;
    const RoomPlan room(story.office, "base-meeting");
    const RoomPlan reactor(story.office, "base-reactor");
    const Actor &hero = story.hero, &envoy = story.envoy;
    const Vec3 card = story.escapeCard->position();
    // The cyborg walks his rounds, so the aim is tied to his object and not to a point. The card
    // stays where it was placed, and a plain position will do for it.
    const Spot cyborg(story.cyborg->object(), kUp * 1.6f);

    Screenplay play(story, kLength);
    clearPatrollers(story, play);
    play.enter(0, kLength, envoy, room(2.9f, 5), -90, "arms crossed").enter(0, kLength, hero, room(0, 5), 90);
    play.lamp(0, kLength, room(1.9f, 2, 4.2f), 0xffe8d0, 3, 0.35f);
    play.walk(0, 1.4f, hero, {room(1.3f, 5)}).act(1.8f, envoy, "talk");
    play.line(1, "Base/offer/1", "Mumble");
    play.shot(0, {.from = room(1.2f, 1.6f, 1.4f), .to = room(1.9f, 1.5f, 2.2f), .lookAt = room(2.3f, 1.3f, 5)});

    play.shot(5.5f, envoy.closeUp(-0.55f, 1.3f));
    play.line(5.6f, "Base/offer/2", "Mumble");

    play.shot(10.5f, {.from = reactor(7, 1.2f, 2), .to = reactor(5.6f, 1.5f, 1.4f), .lookAt = reactor(3, 2, 5)});
    play.line(10.6f, "Base/offer/3");

    // Both ends of the camera's move hang on the cyborg as well, which keeps him framed wherever
    // the cutscene finds him.
    play.shot(15.5f, {.from = {story.cyborg->object(), {0.9f, 0.9f, 4.2f}},
                      .to = {story.cyborg->object(), {0.4f, 1.3f, 2.2f}},
                      .lookAt = cyborg,
                      .roll = -4});
    play.line(15.6f, "Base/offer/4", "RobotAlert");

    play.shot(21, hero.closeUp(0.55f, 1.3f)).act(21.2f, hero, "shake head");
    play.line(21.1f, "Base/offer/5", "Mumble");
    // The card appears as he points at it, one second before the camera cuts to it, so it does not
    // pop up in view.
    play.face(23, envoy, card).act(23, envoy, "point").show(23, story.escapeCard);
    play.shot(24, {.from = card + Vec3(-1.6f, 1, 0.9f), .to = card + Vec3(-0.6f, 0.5f, 0.3f), .lookAt = card});
    play.line(24.1f, "Base/offer/6");

    play.face(27, envoy, room(0, 5)).act(27, envoy, "talk").act(27, hero, "idle");
    play.shot(28.2f, envoy.closeUp(0.55f, 1.3f));
    // The unlocking is heard at 30.5, but the containment door itself changes only in the ending,
    // at the close of the cutscene.
    play.line(28.3f, "Base/offer/7", "Mumble").sound(30.5f, "DoorUnlock");

    const auto ending = [game = story.stage.game, hooks = Ref(story.hooks), door = story.containmentDoor] {
        hooks->ReactivaNpc();
        // The door was built with a key that always refuses. This call lifts that, and without it
        // the player could not get from the safe rooms to the cyborg's hall.
        door->ChangeRequired();
        game->FinVarnoten();
        // The same words as advise gives before the bomb is made, so the player leaves with his
        // task even if he never talks to the envoy.
        game->SacaTexto("Base/envoy/findParts");
    };
    play.install(&GesTimeLine::cineVarnotencia, {.ending = ending});
}

// The player takes the card and goes alone, with no bomb set. The cut to the boss at work shows
// what he leaves running, and the trance at the end shows its price.
void addEarlyFlight(const BaseStory& story) {
    constexpr float kLength = 23, kOnTheHill = 11.5f;
    const RoomPlan arrival(story.office, "base-arrival"), servers(story.office, "server-room");
    const Actor &hero = story.hero, &envoy = story.envoy, &boss = story.boss;
    const Overlook& hill = story.overlook;
    // Raised by 0.1 so that his feet, the beam and the puff start from the top of the pad and not
    // from inside it.
    const Vec3 pad = story.office.at("teleport.base", kUp * 0.1f).position;

    Screenplay play(story, kLength);
    clearPatrollers(story, play);
    play.inClearAir();
    play.enter(0, 5.4f, hero, arrival(4.8f, 5.2f), 200).walk(0.6f, 3.2f, hero, {arrival(4.1f, 3.6f), pad});
    play.face(3.2f, hero, arrival(5, 6));
    // The beam begins at 3.6, once he has reached the pad and turned, and lasts until the cut at
    // 6.5. He is gone at 5.4, under the puff.
    play.beam(3.6f, 6.5f, pad).effect(5.4f, 6.5f, Effect::Puff, pad + kUp);
    play.enter(0, 6.5f, envoy, arrival(5.7f, 4), -130, "arms crossed").act(4.4f, envoy, "shake head");
    play.shot(0, {.from = arrival(3, 1.7f, 7), .to = arrival(3.6f, 1.5f, 6), .lookAt = arrival(4.6f, 1.2f, 2.8f)});
    play.line(2, "Base/flight/1", "Mumble");

    play.enter(6.5f, kOnTheHill, boss, servers(7.3f, 4), 90, "work")
        .lamp(8, kOnTheHill, servers(7.4f, 2, 3), 0xb866ff, 5);
    play.shot(6.5f, {.from = servers(3.6f, 1.3f, 3.7f), .to = servers(5, 1.5f, 3.6f), .lookAt = boss.face()});
    play.line(6.7f, "Base/flight/2").sound(8, "electricOn");
    play.face(8.6f, boss, servers(4, 3.6f)).act(9, boss, "laugh").sound(9, "BossLaugh");

    // Only the hill is opened here. bringTowerDown is left out, because in this ending the tower
    // still stands.
    hill.open(play, kOnTheHill);
    play.enter(kOnTheHill, kLength, hero, hill(0, 0, 0), 5).line(kOnTheHill + 0.3f, "Base/flight/3");
    play.shot(kOnTheHill, {.from = hill(-1.6f, 1.3f, -5), .to = hill(-0.8f, 1.6f, -2.2f), .lookAt = hill(2, 3.5f, 40)});
    play.shot(16.5f, hero.closeUp(0.2f, 1));
    play.line(16.7f, "Base/flight/4");
    // The trance figure comes on during the close-up that began at 16.5, so the change is seen on
    // his face.
    play.showDuring(18.2f, kLength, hero.figure.trance).sound(18.2f, "hypnofx");
    play.install(&GesTimeLine::finVarnoEarli,
                 {.ending = endsRunWith(story.stage, "Base/end/flight"), .music = "CineMaticBSO"});
}

}  // namespace

void addEnvoy(BaseStory& story) {
    Object& envoy = placeObject("Envoy", story.office.at("envoy"));
    const Figure figure = addFigure(envoy, Character::FactionMember);
    figure.animator->play("arms crossed");
    addBulk(envoy, {0.55f, figure.height, 0.45f});
    // The choice of words is made at each talk and not when he is placed, so his advice keeps up
    // with the player.
    makeUsable(envoy, {.prompt = "Base/envoy/talk", .sound = "Mumble"}).ActivationEvent.add([game = story.stage.game] {
        advise(*game);
    });
    // The cutscenes act with the double in story.envoy, and this is the one who stands in the
    // room. The hooks hold his renderer, and the offer and the finished bomb's cutscene both end
    // with ReactivaNpc on those hooks.
    story.hooks.skinNpc = figure.renderer;
    story.stage.missions->VarnotX = envoy;
}

void addOffer(BaseStory& story) {
    // The card comes first because the offer cutscene reads its position at once.
    addEscapeCard(story);
    addOfferCutscene(story);
    addEarlyFlight(story);
    // The box is thin in x but 9 long in z, so it spans the way into the room and is hard to walk
    // around. It fires once, so the offer is not repeated when the player comes back.
    whenPlayerEnters(RoomPlan(story.office, "base-meeting")(1.2f, 1, 5), {1.2f, 2, 9})
        .add(story.hooks, &GestorHaldoracion::CineVarno);
}

}  // namespace vant
