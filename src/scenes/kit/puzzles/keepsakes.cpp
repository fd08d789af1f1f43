/*
 * Builds the things that the player collects in the Christmas level: presents and evidence
 * folders. addKeepsake makes the common part, an object with a model, a trigger box and a single
 * use that plays a sound and switches the object off. addPresent and addEvidence then add their
 * own handlers to the same ActivationEvent, which report the find to the quest or the game. Those
 * handlers are registered after the one that hides the object, so they should not count on it
 * still being active.
 */
#include "scenes/kit/puzzles/keepsakes.h"

#include "flow/game/ChristmasGestor.h"
#include "flow/level/ChristQuest.h"
#include "platform/localization.h"
#include "platform/particles.h"
#include "player/inventory/TarnAttachedNote.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

TarnInteraccionActivar& addKeepsake(std::string name, const Placement& at, const Shapes& model, std::string prompt,
                                    std::string sound) {
    Object& object = placeObject(std::move(name), at);
    showModel(object, model);
    // The box is 0.08 m larger than the model in each direction, 4 cm a side, which gives even the
    // flat folder some height to aim at. It is a trigger, so it does not block the player.
    object.add<BoxCollider>(model.bounds().size() + 0.08f, model.bounds().center()).setTrigger(true);
    TarnInteraccionActivar& usable = makeUsable(object, {.prompt = std::move(prompt), .once = true});
    // `sound` is copied into the handler, since the parameter is gone by the time anyone uses the
    // object.
    usable.ActivationEvent.add([sound] { audio::play(sound); });
    usable.ActivationEvent.add(object, &Object::setActive, false);
    return usable;
}

Shapes folderModel() {
    Shapes folder;
    // The layers are stacked by height: cover up to 0.024, label up to 0.026 and black line up to
    // 0.028, so no two upper faces coincide.
    folder.glow(0xb8281e).box({0, 0.012f, 0}, {0.26f, 0.024f, 0.33f}, 0.004f);
    folder.glow(0xd8d0b8).box({{0.02f, 0.012f, 0.01f}, {0, 6, 0}}, {0.25f, 0.008f, 0.32f});
    folder.box({0, 0.025f, -0.06f}, {0.18f, 0.002f, 0.07f});
    return folder.paint(paints::black).box({0, 0.027f, -0.06f}, {0.14f, 0.002f, 0.018f});
}

}  // namespace

Shapes presentModel() {
    Shapes present;
    present.glow(0xc89424).box({0, 0.17f, 0}, {0.38f, 0.34f, 0.38f});
    present.glow(0xf0c048).box({0, 0.34f, 0}, {0.41f, 0.07f, 0.41f}, 0.008f);
    // The ribbons stand 3 mm out from the lid's sides. The second is 2 mm less high, so its top
    // lies at 0.379 against 0.38 and the two do not flicker where they cross.
    present.glow(0xc01c1c).box({0, 0.19f, 0}, {0.07f, 0.38f, 0.416f}).box({0, 0.19f, 0}, {0.416f, 0.378f, 0.07f});
    return present.sides(6).mirrored([&] {
        present.torus({{0.07f, 0.43f, 0}, {90, 0, 0}, {1.2f, 1.6f, 0.8f}}, 0.055f, 0.016f);
    });
}

TarnInteraccionActivar& addPresent(ChristQuest& quest, const Placement& at) {
    const Wiring wiring;
    TarnInteraccionActivar& present = addKeepsake("Present", at, presentModel(), "Keepsake/present", "Reward");
    present.ActivationEvent.add(quest, &ChristQuest::PickRegalo);
    const Color gold = Color::hex(0xffe090);
    // A child of the present, so it disappears when the present is taken. At 5 a second, each
    // living 1.2 seconds, about six stars show at once.
    present.object()
        .addChild("Glitter", kUp * 0.3f)
        .add<ParticleEmitter>(ParticleStyle{.rate = 5,
                                            .lifetime = 1.2f,
                                            .radius = 0.35f,
                                            .aim = kUp,
                                            .speed = 0.25f,
                                            .shape = ParticleShape::Star,
                                            .size = {0.06f, 0.12f},
                                            .colors = {gold.withAlpha(0), gold, gold.withAlpha(0)}});
    return present;
}

TarnInteraccionActivar& addEvidence(ChristmasGestor& game, int number, const std::string& key, const Placement& at) {
    const Wiring wiring;
    TarnInteraccionActivar& evidence = addKeepsake("Evidence", at, folderModel(), "Keepsake/evidence", "PageTurn");
    evidence.object().add<EvidenceInteractable>();
    auto& note = evidence.object().add<TarnAttachedNote>();
    note.noteTitle = key + "/title";
    note.noteBody = key + "/body";
    note.seconds = kInfinity;

    // The count is read after OnEvidenceCollected, so the message includes this find if that call
    // raises it. With one left the singular text is chosen, and with none left no message is
    // shown. Both texts are formatted with the number collected and the total, in that order.
    evidence.ActivationEvent.add(game, [&game, number] {
        game.OnEvidenceCollected(number);
        const int missing = ChristmasGestor::TOTAL_EVIDENCES - game.evidencesCollected;
        if (missing <= 0) return;
        const std::string text = translate(missing == 1 ? "Keepsake/oneLeft" : "Keepsake/count");
        // The pattern comes from the translations at run time, so it cannot be checked while
        // compiling; each language's text must suit these two arguments.
        game.SacaTextoLimpo(fmt::format(fmt::runtime(text), game.evidencesCollected, ChristmasGestor::TOTAL_EVIDENCES));
    });
    return evidence;
}

}  // namespace vant
