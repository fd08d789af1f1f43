// The fifth piece of evidence opens the main gate for one minute.

#include "flow/game/ChristmasGestor.h"
#include "platform/animation.h"
#include "platform/ui/fade_group.h"
#include "player/core/TarniPlayer.h"
#include "player/ui/UIEffects.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/items/model.h"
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
    // Looks for the player's component, so the boss or a loose object rolling through does not
    // count. Entering during a cutscene or an attack does not win either.
    void onTriggerEnter(Collider& other) override {
        if (other.object().get<TarniPlayer>() && !game_->enCinematica && !game_->EstadoAtaque()) game_->Ganamos();
    }

    Ref<ChristmasGestor> game_;
};

// The player got out: the runner flees down the road and the gate shuts between him and the boss.
// In the gate's coordinates negative z is the road and positive z the yard, so the runner goes
// from 1 to -5.5 while the boss pulls up at 0.9, still inside.
void addEscapeEnding(const Depot& depot) {
    const Ref<Object> santa = depot.bossDouble;
    // Holds the depot by reference, which is enough because it is called only while the script is
    // being put together. The script keeps the resulting spots.
    const auto byGate = [&](float x, float y, float z) { return depot.by("gate", {x, y, z}); };
    Object& runner = addExtra(Character::Intern, depot.at("gate", {0, 0, 1}));

    Cutscene script = endingScript(depot, 14);
    // The times decide when a step happens, not its place in the chain: the boss's walk at 1.5 is
    // written after a turn at 3.4. The slam starts at 3.8, when the runner has been through for
    // over two seconds, and its thud follows at 4.4, just before the boss arrives at 4.6.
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
    // The film sits in the slot finVideoCar, and winning starts it through PlayCarExit. A new slot
    // would need its matching play method here.
    depot.stage.christmas->won.add(depot.stage.cinema, &GesTimeLine::PlayCarExit);
}

/// A present as tall as a man, with its lid on a hinge at the back.
Object& addGiantPresent(const Placement& at) {
    constexpr Vec3 kSize{0.95f, 1.9f, 0.95f};
    constexpr uint32_t kPaper = 0x2c6a44, kRibbon = 0xd8b040;
    // The origin is the middle of the base, since the boxes are centred at half the height. The
    // placement can therefore be a point on the floor.
    Object& present = placeObject("GiantPresent", at);
    Shapes box;
    box.paint(kPaper).box({0, kSize.y / 2, 0}, kSize, 0.01f);
    // The ribbons are slightly larger than the box, by 0.01 in depth or width and 0.005 in height,
    // so that their faces lie just outside the paper. Faces in the same plane would flicker.
    box.paint(kRibbon).box({0, kSize.y / 2, 0}, {0.14f, kSize.y + 0.005f, kSize.z + 0.01f});
    box.box({0, kSize.y / 2, 0}, {kSize.x + 0.01f, kSize.y + 0.005f, 0.14f});
    showModel(present, box);
    // The pivot is the top edge at the back. The film's clip turns this child by its name, so
    // "Lid" has to match there.
    Object& hinge = present.addChild("Lid", {0, kSize.y, -kSize.z / 2});
    Shapes lid;
    // Shifted forward by half the depth, because the hinge is at the back edge. The lid is 0.06
    // wider than the box and so hangs over by 0.03 on each side.
    lid.paint(kPaper).box({0, 0.05f, kSize.z / 2}, {kSize.x + 0.06f, 0.1f, kSize.z + 0.06f}, 0.01f);
    lid.paint(kRibbon).box({0, 0.05f, kSize.z / 2}, {0.15f, 0.11f, kSize.z + 0.07f});
    // One loop of the bow is drawn, and mirroring supplies the other.
    lid.sides(8).mirrored([&] {
        lid.torus({{0.1f, 0.2f, kSize.z / 2}, {90, 0, 20}, {1.2f, 1.6f, 0.8f}}, 0.1f, 0.03f);
    });
    showModel(hinge, lid);
    // Stays out of sight during play. Only the script of the late ending shows it.
    present.setActive(false);
    return present;
}

// In degrees about the hinge, which leaves the lid 20 past upright.
constexpr Vec3 kLidOpen{-110, 0, 0};

/// The minute is up: the gate slams shut in front of him, and the boss has a present ready.
void addTooLateEnding(const Depot& depot) {
    const Ref<Object> santa = depot.bossDouble;
    const auto byGate = [&](float x, float y, float z) { return depot.by("gate", {x, y, z}); };
    // He starts well inside the yard, at 7, because this time he has to reach the gate after it
    // has shut.
    Object& runner = addExtra(Character::Intern, depot.at("gate", {1.6f, 0, 7}));
    const Ref<Object> present = addGiantPresent(depot.at("gate", {-1.3f, 0, 1.6f}));

    Cutscene script = endingScript(depot, 15);
    // The minute may run out while he is being caught, when the next day has blacked the screen out.
    script.signal(0, [overlay = depot.stage.game->StartLive] {
        // Fades from whatever darkness has been reached: at an alpha of 0.6 it goes from 0.6 to 0
        // in half a second. A clear screen is left alone, as a fade would have nothing to lift.
        if (overlay->canvasGroup->alpha > 0) overlay->DoCustomFade(overlay->canvasGroup->alpha, 0, 0.5f);
    });
    // The end depends on times that have to move together. The lid's clip starts at 3.9 and holds
    // it open for 8.5 seconds, so it falls from 12.4 to 12.75. The runner reaches the box at 12.4,
    // is hidden at 12.5 behind the falling lid, and the thud sounds at 12.75 as it closes. Moving
    // the clip's start shifts the fall, but not the walk, the hiding or the sound.
    script.show(0, runner)
        .walk(0.2f, 2.4f, runner, {byGate(0.3f, 0, 0.75f)}, "run", "startle")
        .shot(0, {.from = byGate(-1.5f, 1.35f, -4.6f),
                  .to = byGate(-0.9f, 1.45f, -3.4f),
                  .lookAt = {runner, {0, 1.3f, 0}},
                  .fieldOfView = 48,
                  .shake = 0.4f})
        .signal(1.6f, [gate = depot.gate] { gate->play("Slam"); })
        .sound(2.1f, "Metal Thud 3")
        .sound(2.3f, "ChristmasBells")
        .act(3, runner, "look around")
        .face(3.8f, runner, byGate(0.3f, 0, 5))
        .show(3.9f, santa)
        .place(3.9f, santa, byGate(-2.6f, 0, 8.5f), 160)
        .show(3.9f, present)
        .animate(3.9f, present,
                 Clip("Lid", 8.85f).turn("Lid", Clip::Keys{{0, kLidOpen}, {8.5f, kLidOpen}, {8.85f, {}, Ease::In}}))
        .walk(4.2f, 7.8f, santa, {byGate(-0.9f, 0, 4), byGate(0.1f, 0, 2.15f)})
        .shot(4, {.from = byGate(1.7f, 1.45f, 0.1f),
                  .lookAt = {santa, {0, 1.5f, 0}},
                  .panTo = byGate(0, 1.6f, 2.2f),
                  .fieldOfView = 52})
        .act(4.3f, runner, "cower")
        .face(7.9f, santa, runner)
        .act(8.1f, santa, "laugh")
        .sound(8.1f, "SantaLaugh")
        .shot(8.4f, {.from = {runner, {0.1f, 1.2f, 0.35f}},
                     .lookAt = {santa, {0, 1.85f, 0.1f}},
                     .fieldOfView = 42,
                     .zoomTo = 34})
        .act(10, santa, "point")
        .shot(11, {.from = byGate(3.4f, 3.6f, 6.2f),
                   .to = byGate(3, 4.4f, 7),
                   .lookAt = byGate(-0.6f, 0.9f, 1.4f),
                   .fieldOfView = 55})
        .walk(11.2f, 12.4f, runner, {byGate(-1.2f, 0, 1.6f)}, "walk", "cower")
        .hide(12.5f, runner)
        .sound(12.75f, "Metal Thud 3")
        .act(12.8f, santa, "wave");
    addCutscene(depot.stage, &GesTimeLine::finVantog, std::move(script),
                {.subtitles = {{2.4f, "Depot/late1"}, {5.2f, "Depot/late2"}, {9.2f, "Depot/late3"}},
                 .ending = endsRunWith(depot.stage, "Christmas/GameOver"),
                 .music = "GameOver"});
    // Kept apart from the escape by its own event, slot and play method, so the two films can both
    // be registered from the start.
    depot.stage.christmas->caughtOut.add(depot.stage.cinema, &GesTimeLine::PlayVant);
}

}  // namespace

// Needs the gate from addMainGate and the double from addBoss, so both have to run first. The two
// endings are only prepared here; the events won and caughtOut decide which one plays.
void addEvidenceQuest(Depot& depot) {
    ChristmasGestor& game = *depot.stage.christmas;
    game.evidenceManager = createObject("EvidenceFile").add<EvidenceManager>();
    // Raised before use, so the pieces are numbered 1 to 5 in the order of the list. The second,
    // "letter", takes its text from "Depot/evidence/letter" and its place from the marker
    // "evidence.letter".
    int number = 0;
    for (const std::string name : {"manifest", "letter", "tag", "photo", "ledger"})
        addEvidence(game, ++number, "Depot/evidence/" + name, depot.at("evidence." + name));

    // Copies the Ref to the gate, as the Depot itself is gone by the time the escape starts.
    game.escapeStarted.add([gate = depot.gate] { gate->play("Open"); });
    game.escapeStarted.add([] { audio::play("AlarmShort"); });
    const Marker& wayOut = depot.level.marker("way-out");
    // Lifts the centre by half the height so that the zone stands on its marker: one 3 high is
    // centred at 1.5.
    addZone(wayOut.pointAt(kUp * (wayOut.size.y / 2)), wayOut.size).add<WayOut>(game);
    addEscapeEnding(depot);
    addTooLateEnding(depot);
}

}  // namespace vant
