// Three parts from the cyborg's rooms make the bomb, which has to be carried to the server room.

#include "flow/game/GameGestor.h"
#include "flow/level/GestorHaldoracion.h"
#include "platform/audio.h"
#include "puzzles/machines/ControlTelePort.h"
#include "scenes/kit/items/item_models.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/machines.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/stage/hints.h"
#include "scenes/office/base/base_story.h"

namespace vant {

namespace {

/// Shows the countdown on the placed bomb, and holds it while a cutscene or a catch has the player, so that the
/// explosion never breaks into another ending or into the start of a day.
class BombFuse : public Component {
public:
    Ref<GameGestor> game;
    Ref<Text3D> display;

private:
    void onFrame() override {
        const bool isPlayerBusy = game->enCinematica || game->EstadoAtaque() || game->gameOver;
        // isHeld_ still has the last frame's answer, so hold and burnOn each run once, on the
        // change, and not in each frame of a cutscene.
        if (isPlayerBusy && !isHeld_) hold();
        if (!isPlayerBusy && isHeld_) burnOn();
        isHeld_ = isPlayerBusy;

        // This also runs while the fuse is held, which is how an ending's own countdown reaches
        // the display. shownSeconds_ starts at -1, so that a first value of 0 counts as a change
        // too.
        if (game->tiempoSalir == shownSeconds_) return;
        shownSeconds_ = game->tiempoSalir;
        display->text = fmt::format("00:{:02}", shownSeconds_);
        audio::playAt("BombTick", object());
    }

    void hold() {
        // With the game's own countdown stopped, tiempoSalir stays as it is unless a cutscene sets
        // it.
        game->stopRoutines("BajaSecsBomb");
        game->tempSecon->text.clear();
        // Its menu would stay open over the cutscene.
        game->miTeleport->object().setActive(false);
    }

    void burnOn() {
        // Contador2 starts the countdown again, and the saved seconds are written back after it,
        // so that a bomb held at 37 goes on from 37 whatever value the call sets.
        const int secondsLeft = game->tiempoSalir;
        game->Contador2();
        game->tiempoSalir = secondsLeft;
        game->tempSecon->text = fmt::format("00:{}", secondsLeft);
    }

    bool isHeld_ = false;
    int shownSeconds_ = -1;
};

Object& addPlacedBomb(const BaseStory& story) {
    Object& bomb = createObject("PlacedBomb", story.office.at("bomb-place").position);
    Shapes model;
    model.add(itemModel(eInventoryItems::SUPERBOMB), {{}, {}, Vec3(2)});
    // The panel's front lies at 0.2 + 0.04 / 2 = 0.22, and the lettering below at 0.224, just
    // clear of it, so the digits are not buried in the panel.
    model.paint(paints::black).box({0, 0.2f, 0.2f}, {0.34f, 0.15f, 0.04f}, 0.008f);
    showModel(bomb, model);
    addShine(bomb, {0, 0.6f, 0.5f}, paints::red, 2.5f);

    auto& fuse = bomb.add<BombFuse>();
    fuse.game = story.stage.game;
    fuse.display = addLettering(bomb, "", {0, 0.2f, 0.224f}, 0.1f, paints::red);
    bomb.setActive(false);
    return bomb;
}

void addBombMadeCutscene(const BaseStory& story, Ref<Object> bomb) {
    constexpr float kLength = 14;
    const RoomPlan workshop(story.office, "base-workshop"), servers(story.office, "server-room");
    const Actor &hero = story.hero, &envoy = story.envoy;
    // The finished bomb's place on the bench serves for the sparks and for the first shot's aim.
    const Vec3 bench = bomb->position();

    Screenplay play(story, kLength);
    clearPatrollers(story, play);
    // From here on the envoy's way out is withdrawn, and the reminder of what the bomb needs has
    // nothing left to say.
    play.hide(0, story.escapeCard).hide(0, story.bombReminder);
    play.enter(0, kLength, hero, workshop(1.45f, 4.25f), -100, "work").effect(0, 3, Effect::Sparks, bench, 0.6f);
    play.shot(0,
              {.from = workshop(1.1f, 1.35f, 2.3f), .to = workshop(1.3f, 1.3f, 2.7f), .lookAt = bench + kUp * 0.25f});
    play.sound(0.2f, "MachineWork").sound(2.6f, "KeypadBeep");

    play.enter(0, kLength, envoy, workshop(6.4f, 4), -90).walk(0.6f, 3.8f, envoy, {workshop(3, 3.8f)}, "walk", "talk");
    play.act(3, hero, "idle").face(3.2f, hero, workshop(3, 3.8f));
    play.line(3.2f, "Base/made/1", "Mumble");
    play.shot(3.2f, {.from = workshop(1, 1.65f, 5.3f), .to = workshop(1.3f, 1.6f, 5.1f), .lookAt = envoy.face()});

    const Vec3 spot = story.office.at("bomb-place").position;
    // A look at the server room while the envoy speaks shows the player where the bomb has to go.
    play.shot(6.6f, {.from = servers(6.6f, 2.2f, 4.2f), .to = servers(7.4f, 1.7f, 3), .lookAt = spot + kUp * 0.2f});
    play.line(6.7f, "Base/made/2");
    play.shot(9.8f, envoy.closeUp(-0.5f, 1.2f)).act(9.8f, envoy, "give");
    play.line(9.9f, "Base/made/3", "Mumble");
    play.sound(10.8f, "pickPass");

    // The BaseStory is gone by the time this runs, so the ending keeps refs to the game and the
    // hooks and nothing of the record itself.
    const auto ending = [game = story.stage.game, hooks = Ref(story.hooks)] {
        hooks->ReactivaNpc();
        game->FinbombaOk();
    };
    play.install(&GesTimeLine::cineBombaDone, {.ending = ending});
}

}  // namespace

void addBombQuest(BaseStory& story) {
    const Office& office = story.office;
    for (const Placement& at : office.allAt("item.bomb-part")) {
        addShine(addQuestItem(office, eInventoryItems::BOMBPART, at, "Base/bombPartFound"), kUp * 0.35f, paints::amber,
                 1.3f);
    }
    // This is the bomb the player picks up and carries. The one that addPlacedBomb makes is a
    // separate object, which stands in the server room with the fuse on it.
    const Ref<Object> bomb = addBombBench(office.at("bomb-machine"), story.hooks).bombaDone;
    addItemIcon(story.stage, *bomb);
    addBombMadeCutscene(story, bomb);

    // The endings hide this object at the bang, so it has to be set before addBombEndings runs.
    story.stage.game->bomplaced = addPlacedBomb(story);
    ActivBomba& spot = addBombSpot(office.at("bomb-place"));
    // Placing the bomb switches the carried one off, so there are never two to be seen.
    spot.bombPlaced.add(bomb, &Object::setActive, false);
    // Until there is a bomb, the zone's call to throw it down would only puzzle.
    spot.object().setActive(false);
    // Picking the bomb up is what wakes the zone. The order for the player is thus bench, pickup,
    // zone, placed bomb.
    bomb->get<InteractableInventoryItemScript>()->OnPickupEvent.add(spot.object(), &Object::setActive, true);
}

}  // namespace vant
