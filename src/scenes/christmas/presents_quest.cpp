// Four golden presents, the last of them frozen in, buy the staff their freedom.

#include "flow/game/GameGestor.h"
#include "flow/hints/GesRewarPista.h"
#include "flow/level/ChristQuest.h"
#include "platform/animation.h"
#include "player/interaction/InteractableStaticScript.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/puzzles/burnables.h"
#include "scenes/kit/puzzles/keepsakes.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/stage/cutscenes.h"
#include "scenes/kit/stage/hints.h"

namespace vant {
namespace {

// Builds the ending in advance and leaves it waiting: the heap and the workers are made inactive,
// and nothing here starts the script. It is stored under videoDorn, and the last line ties
// PlayDorn to christmasFinished. Santa is played by bossDouble, because endingScript hides the
// real boss early on.
void addPresentsEnding(const Depot& depot) {
    const Ref<Object> santa = depot.bossDouble;
    const Spot face(santa, {0, 1.85f, 0.15f});
    const auto byTree = [&](float x, float y, float z) { return depot.by("tree", {x, y, z}); };

    Object& gifts = placeObject("Gifts", depot.at("tree", {0, 0, -2.6f}));
    Shapes heap;
    // Three presents stand in a shallow arc: x = -0.5, 0, 0.5 gives z = 0.15, 0, 0.15 and turns of
    // -20, 0 and 20 degrees. The next line lays a fourth on top, so the heap matches the number of
    // presents in the quest.
    for (const float x : {-0.5f, 0.0f, 0.5f}) heap.add(presentModel(), {{x, 0, std::abs(x) * 0.3f}, {0, 40 * x, 0}});
    showModel(gifts, heap.add(presentModel(), {{0.22f, 0.38f, 0.08f}, {0, -20, 0}}));
    gifts.setActive(false);

    Cutscene script = endingScript(depot, 20);
    // Times are seconds from the start of the script. Santa's walk ends at 5.2, just before he
    // startles at 5.4, and the gate is told to open at 11.5, half a second before the workers set
    // off. The gate is captured by value because the signal runs long after this function has
    // returned.
    script.show(1, gifts)
        .shot(0, {.from = byTree(-0.9f, 0.5f, -4.3f),
                  .to = byTree(-1.6f, 1.1f, -5.4f),
                  .lookAt = byTree(0, 0.4f, -2.6f),
                  .panTo = byTree(0.8f, 1.2f, -2.6f)})
        .sound(1.3f, "ChristmasBells")
        .show(1, santa)
        .place(1, santa, byTree(5.5f, 0, -2.2f), -90)
        .walk(1.5f, 5.2f, santa, {byTree(1.3f, 0, -2.9f)})
        .act(5.4f, santa, "startle")
        .shot(6.4f, {.from = {santa, {-0.5f, 1.5f, 1.7f}}, .lookAt = face, .fieldOfView = 42, .zoomTo = 34})
        .act(6.6f, santa, "talk")
        .sound(6.8f, "Mumble")
        .act(10, santa, "laugh")
        .sound(10, "SantaLaugh")
        .signal(11.5f, [gate = depot.gate] { gate->play("Open"); })
        .face(12, santa, depot.by("gate"))
        .act(12.6f, santa, "wave")
        .shot(12, {.from = depot.by("gate", {-1.2f, 1.4f, 0.6f}),
                   .to = depot.by("gate", {-1.1f, 1.9f, -3.2f}),
                   .lookAt = byTree(0.8f, 1.7f, -2.8f),
                   .fieldOfView = 54});
    for (int i = 0; i < 3; ++i) {
        // Gives side = -0.1, 0.5, 1.1 and lag = 0, 1.1, 2.2. The lag is added to both the starting
        // and the final z, so the workers keep their spacing and the first one ends farthest
        // beyond the gate.
        const float side = 0.6f * float(i) - 0.1f, lag = 1.1f * float(i);
        Object& worker = addExtra(officeWorker(i), depot.at("tree", {2.8f + side, 0, lag - 3}));
        // The walk ends at 20, the length given to endingScript, so the workers are still moving
        // when the script runs out. A change to one number needs the other changed too.
        script.show(12, worker)
            .walk(12, 20, worker,
                  {worker.position(), depot.by("gate", {side, 0, 1}), depot.by("gate", {side, 0, lag - 3.5f})});
    }
    addCutscene(depot.stage, &GesTimeLine::videoDorn, std::move(script),
                {.subtitles = {{1.4f, "Depot/gifts1"}, {6.6f, "Depot/gifts2"}, {12.3f, "Depot/gifts3"}},
                 .ending = endsRunWith(depot.stage, "Depot/end/presents"),
                 .music = "Victory"});
    depot.stage.game->christmasFinished.add(depot.stage.cinema, &GesTimeLine::PlayDorn);
}

}  // namespace

void addPresentsQuest(Depot& depot) {
    auto& quest = createObject("Presents").add<ChristQuest>();
    std::vector<Placement> places = depot.allAt("present");
    places.push_back(depot.at("frozen-present"));
    // Relies on the frozen present having been pushed last, which makes places.back() its spot.
    // The block encloses that present and answers an interaction with its own text.
    addIceBlock("IceBlock", places.back(), {1.2f, 1.3f, 1.2f}).add<InteractableStaticScript>().interactionString =
        "Depot/frozenPresent";

    Refs<Object> presents;
    for (const Placement& place : places) presents.emplace_back(addPresent(quest, place).object());
    const Ref<GesRewarPista> panel =
        addHiddenObjectsPanel(depot.stage, "Depot/presentsAdvice", depot.at("presents-panel"), presents);
    // A second loop is needed because the panel is built from the complete list, and the handlers
    // need the panel. Both Refs are captured by value, since the local list is gone by the time a
    // present is activated.
    for (const Ref<Object>& present : presents)
        present->get<TarnInteraccionActivar>()->ActivationEvent.add(
            [panel, present] { foundHiddenObject(*panel, present); });
    addPresentsEnding(depot);
}

}  // namespace vant
