// The fifth piece of evidence opens the main gate for one minute.

#include "flow/game/ChristmasGestor.h"
#include "platform/animation.h"
#include "player/core/TarniPlayer.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/puzzles/keepsakes.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

/// The road beyond the gate. It knows the player also while the eye has taken his tag away.
class WayOut : public Component {
public:
    explicit WayOut(ChristmasGestor& game) : game_(game) {}

private:
    void onTriggerEnter(Collider& other) override {
        if (other.object().get<TarniPlayer>() && !game_->enCinematica && !game_->EstadoAtaque()) game_->Ganamos();
    }

    Ref<ChristmasGestor> game_;
};

void addEscapeEnding(const Depot& depot) {
    const Ref<Object> santa = depot.bossDouble;
    const auto byGate = [&](float x, float y, float z) { return depot.by("gate", {x, y, z}); };
    Object& runner = addExtra(Character::Intern, depot.at("gate", {0, 0, 1}));

    Cutscene script = endingScript(depot, 14);
    script.show(0, runner)
        .show(0, santa)
        .place(0, santa, byGate(2.5f, 0, 6), 180)
        .shot(0, {.from = byGate(-1.6f, 0.7f, -8), .lookAt = {runner, {0, 1.4f, 0}}, .fieldOfView = 52, .shake = 0.5f})
        .walk(0.6f, 3.4f, runner, {byGate(0.3f, 0, -5.5f)}, "flee", "look around")
        .face(3.4f, runner, byGate(0, 0, 0))
        .walk(1.5f, 4.6f, santa, {byGate(0, 0, 0.9f)}, "run")
        .shot(3.5f, {.from = byGate(1, 1.5f, -4.4f),
                     .to = byGate(0.5f, 1.5f, -2.4f),
                     .lookAt = {santa, {0, 1.6f, 0}},
                     .fieldOfView = 46})
        .signal(3.8f, [gate = depot.gate] { gate->play("Slam"); })
        .sound(4.4f, "Metal Thud 3")
        .act(5, santa, "roar")
        .sound(5.2f, "BossAlert")
        .act(7.4f, santa, "point")
        .walk(8, 14, runner, {byGate(0, 0, -13)})
        .shot(8, {.from = byGate(-1.3f, 1.3f, -11),
                  .to = byGate(-0.9f, 6.2f, -11),
                  .lookAt = byGate(0, 1.6f, -3),
                  .panTo = byGate(0, 5.5f, 12),
                  .fieldOfView = 56});
    addCutscene(depot.stage, &GesTimeLine::finVideoCar, std::move(script),
                {.subtitles = {{1, "Depot/escape1"}, {5.2f, "Depot/escape2"}, {8.6f, "Depot/escape3"}},
                 .ending = endsRunWith(depot.stage, "Depot/end/evidence"),
                 .music = "Victory"});
    depot.stage.christmas->won.add(depot.stage.cinema, &GesTimeLine::PlayCarExit);
}

}  // namespace

void addEvidenceQuest(Depot& depot) {
    ChristmasGestor& game = *depot.stage.christmas;
    game.evidenceManager = createObject("EvidenceFile").add<EvidenceManager>();
    int number = 0;
    for (const std::string name : {"manifest", "letter", "tag", "photo", "ledger"})
        addEvidence(game, ++number, "Depot/evidence/" + name, depot.at("evidence." + name));

    game.escapeStarted.add([gate = depot.gate] { gate->play("Open"); });
    game.escapeStarted.add([] { audio::play("AlarmShort"); });
    const Marker& wayOut = depot.level.marker("way-out");
    addZone(wayOut.pointAt(kUp * (wayOut.size.y / 2)), wayOut.size).add<WayOut>(game);
    addEscapeEnding(depot);
}

}  // namespace vant
