// A demolition charge in the cyborg's hall. Its ticking draws the cyborg, and it fells whoever stands near at zero.

#include "enemies/cyborg/CtrlRobot.h"
#include "flow/game/GameGestor.h"
#include "platform/audio.h"
#include "platform/physics/collider.h"
#include "player/core/Salud.h"
#include "player/movement/ControlPlayer.h"
#include "scenes/kit/puzzles/machines.h"
#include "scenes/office/base/base_story.h"

namespace vant {

namespace {

constexpr int kFuseSeconds = 12;
constexpr float kDeadlyReach = 2.5f;
constexpr float kCyborgReach = 7;
constexpr float kDeadlySeconds = 0.1f;

/// Sets the charge off when its own timer, which only counts, reaches zero.
class DemolitionCharge : public Component {
public:
    Ref<GestorTimming> timer;
    Ref<Object> unarmed;
    Ref<Object> deadlyZone;
    Ref<CtrlRobot> cyborg;

    void arm() { start(burnDown()); }

private:
    Routine burnDown() {
        const Ref<GameGestor> game = GameGestor::Instance;
        unarmed->setActive(false);
        timer->object().setActive(true);
        game->SacaTexto("Base/dynamite/armed");
        // It ignores noises during a chase, so each tick ends a chase that has lost the player, and calls it anew.
        for (int tick = 0; tick < kFuseSeconds; ++tick) {
            if (!cyborg->playerDetected) cyborg->PlayerVisible(false);
            cyborg->PuntoInvestigo(object());
            co_await seconds(1);
        }

        timer->object().setActive(false);
        instantiate(effectTemplate(Effect::Explosion), object().position());
        audio::playAt("Explosion", object());
        // A cutscene or a catch already has the player, and perhaps the cyborg too.
        if (game->enCinematica || game->EstadoAtaque()) co_return;
        if (distance(cyborg->object().position(), object().position()) < kCyborgReach) cyborg->KODinamita();
        deadlyZone->setActive(true);
        co_await seconds(kDeadlySeconds);
        deadlyZone->setActive(false);
        // The zone starts his death without freezing him.
        if (game->elPlayer->get<Salud>()->muriendo) game->SecuenDead();
    }
};

}  // namespace

void addDynamite(BaseStory& story) {
    const Placement at = story.office.at("dynamite");
    auto& charge = placeObject("DemolitionCharge", at).add<DemolitionCharge>();
    charge.cyborg = story.cyborg;
    charge.timer = addTimeBomb(at);
    charge.deadlyZone = addZone(at, Vec3(2 * kDeadlyReach), "Dinamita");
    charge.deadlyZone->setActive(false);

    Object& unarmed = placeObject("Dynamite", at);
    showModel(unarmed, timeBombModel());
    unarmed.add<BoxCollider>(Vec3(0.45f, 0.3f, 0.35f), kUp * 0.15f).setTrigger(true);
    makeUsable(unarmed, {.prompt = "Base/dynamite/arm", .once = true, .sound = "KeypadBeep"})
        .ActivationEvent.add(charge, &DemolitionCharge::arm);
    charge.unarmed = unarmed;
    // Enemies give crouching back after their catch, and nothing does after this death.
    story.stage.game->controlReturned.add(story.stage.player.movement, &ControlPlayer::enableCrouch);
}

}  // namespace vant
