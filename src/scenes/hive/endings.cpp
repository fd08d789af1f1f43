// Both endings begin at the machine. With four boxes in the feed line the Hive dies; with fewer it only lets one go.

#include "scenes/hive/hive_scene.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

/// Doubles, because the player has no body and the boss may be anywhere.
struct Cast {
    Ref<Object> player, boss;
};

// Returned inactive, so that the double is unseen until a script places and shows it.
Object& addDouble(std::string name, Character who) {
    Object& root = createObject(std::move(name));
    addFigure(root, who);
    root.setActive(false);
    return root;
}

// The effect hangs under a holder that starts inactive. Scripts show or hide the holder, which is
// why it is returned instead of the effect.
Object& addHiddenEffect(Effect effect, const Placement& at, float size) {
    Object& root = placeObject("EndingEffect", at);
    addEffect(root, effect, {}, size);
    root.setActive(false);
    return root;
}

// The shared opening of both endings. The real boss disappears at the same second as the player's
// double takes his place 2.25 in front of the machine. Its last event is at 2.2, and the callers
// carry on from 3.6 and 4, so lengthening it means moving their events.
void typeTheCode(Cutscene& script, const Hive& hive, const Cast& cast) {
    const auto by = [&](float x, float y, float z) { return hive.by("machine", {x, y, z}); };
    script.hide(1, hive.boss)
        .place(1, cast.player, by(0, 0, 2.25f), 0)
        .show(1, cast.player)
        .act(1, cast.player, "work")
        .shot(0,
              {.from = by(2.6f, 1.3f, 5.2f), .to = by(1.5f, 1.7f, 4.2f), .lookAt = by(0, 2, 0.6f), .fieldOfView = 58})
        .sound(1.5f, "KeyPress")
        .sound(2.2f, "MachineWork");
}

// Puts both parents on their own markers, in the seated pose, at one instant. Callers use the time
// of a cut to the sofa, so the jump from wherever they were is not seen.
void seatParents(Cutscene& script, const Hive& hive, float at) {
    for (const auto& [parent, marker] : {std::pair(hive.father, "father"), std::pair(hive.mother, "mother")}) {
        script.place(at, parent.root, hive.by(marker, {}), 0).act(at, parent.root, "sit hypnotised", 0);
    }
}

// The time is a local copy that grows by 0.7 for each vat. Starting at 5.8, the first four go off
// at 5.8, 6.5, 7.2 and 7.9, just ahead of the lights failing at 8; a fifth would come after it.
void blowUpVats(Cutscene& script, const Hive& hive, float at) {
    for (const Placement& vat : hive.allAt("vat")) {
        script.show(at, addHiddenEffect(Effect::Explosion, vat.position + kUp * 2.0f, 1.6f))
            .show(at, addHiddenEffect(Effect::Fire, vat.position + kUp, 2.6f))
            .sound(at, "Explosion");
        at += 0.7f;
    }
}

Cutscene hiveFallsScript(const Hive& hive, const Cast& cast) {
    const auto inHall = [&](float x, float y, float z) { return hive.by("hall-centre", {x, y, z}); };
    const auto bySofa = [&](float x, float y, float z) { return hive.by("mother", {x, y, z}); };
    const Ref<Object> father = hive.father.root, mother = hive.mother.root;
    Cutscene script(27);
    typeTheCode(script, hive, cast);
    // The boss's double is placed and shown at 5, exactly on the cut to the hall, and turned by
    // 180 degrees to face the camera at negative z.
    script.sound(3.6f, "AlarmShort")
        .act(3.8f, cast.player, "startle")
        .place(5, cast.boss, inHall(0, 0, 0), 180)
        .show(5, cast.boss)
        .act(5, cast.boss, "look around")
        .shot(5, {.from = inHall(0, 2.6f, -8.2f),
                  .to = inHall(0, 1.8f, -6.8f),
                  .lookAt = inHall(0, 2, 0),
                  .fieldOfView = 64,
                  .shake = 2});
    blowUpVats(script, hive, 5.8f);
    // The lighting changes a second before the next cut, so the hall is seen going dark in the
    // wide shot. The close shots of the roar at 9 and the death at 11 then play in the dead light.
    script.signal(8, Ref(hive.level), &Level::setLighting, "dead")
        .sound(8, "PowerDown")
        .shot(9, {.from = inHall(0.9f, 0.8f, -3.2f), .lookAt = inHall(0, 1.3f, 0), .roll = 6, .shake = 1})
        .act(9, cast.boss, "roar")
        .sound(9.1f, "DarkGrowl")
        .shot(11, {.from = inHall(1.4f, 2.2f, -3.6f), .to = inHall(1, 3.6f, -4), .lookAt = inHall(0, 0.7f, 0)})
        .act(11, cast.boss, "die")
        .sound(11, "EnemyDie");

    // The same 13.5 is used for the cut just below; keep the two equal, or the parents will be
    // seen jumping to their seats.
    seatParents(script, hive, 13.5f);
    // At 14.6 the trance effects vanish together with the sound and the father's change of pose;
    // the mother follows 0.2 later at each step until they stand. The slides carry them 0.6
    // forward, off the sofa, while they rise. The player's double is used again: it is set down
    // 3.9 to the side at 18 and reaches them at 20.6.
    script
        .shot(13.5f, {.from = bySofa(-0.45f, 1.15f, 2.2f),
                      .to = bySofa(-0.45f, 1.5f, 2.55f),
                      .lookAt = bySofa(-0.45f, 1.1f, 0),
                      .panTo = bySofa(-0.45f, 1.35f, 0),
                      .fieldOfView = 56})
        .hide(14.6f, hive.father.figure.trance)
        .hide(14.6f, hive.mother.figure.trance)
        .sound(14.6f, "Vanish")
        .act(14.6f, father, "sit stunned")
        .act(14.8f, mother, "sit stunned")
        .act(16.6f, father, "stand up")
        .act(16.8f, mother, "stand up")
        .slide(16.7f, 17.6f, father, {hive.by("father", {0, 0, 0.6f})})
        .slide(16.9f, 17.8f, mother, {bySofa(0, 0, 0.6f)})
        .place(18, cast.player, bySofa(3.9f, 0, 0.5f), -90)
        .walk(18.4f, 20.6f, cast.player, {bySofa(1.1f, 0, 0.9f)}, "walk", "wave")
        .shot(18.6f, {.from = bySofa(1.2f, 1.5f, 2.9f),
                      .to = bySofa(0.6f, 1.5f, 2.7f),
                      .lookAt = bySofa(0.3f, 1.35f, 0.7f),
                      .fieldOfView = 58})
        .face(19, father, cast.player)
        .face(19.2f, mother, cast.player)
        .act(19.4f, father, "talk")
        .act(19.6f, mother, "wave")
        .act(22.5f, cast.player, "nod")
        .act(22.8f, father, "laugh");
    return script;
}

// The ending in which the parents are not freed: unlike hiveFallsScript, it leaves their trance
// effects on. The player's double vanishes here instead of joining them.
Cutscene aloneScript(const Hive& hive, const Cast& cast) {
    const auto by = [&](float x, float y, float z) { return hive.by("machine", {x, y, z}); };
    const auto bySofa = [&](float x, float y, float z) { return hive.by("mother", {x, y, z}); };
    Cutscene script(22);
    typeTheCode(script, hive, cast);
    // The shimmer surrounds the spot where typeTheCode put the player, so the two positions must
    // agree. The boss runs from 6 to 8.4, but the player is hidden at 7.9, half a second before he
    // arrives. The shot at 8.6 then aims at the boss himself.
    script.showDuring(4, 10, addHiddenEffect(Effect::Shimmer, hive.at("machine", {0, 0, 2.25f}), 1))
        .sound(4, "Teleport")
        .act(4.2f, cast.player, "look around")
        .place(5, cast.boss, by(5.6f, 0, 5.4f), 90)
        .show(5, cast.boss)
        .shot(5, {.from = by(-2.2f, 1.3f, 1.9f), .lookAt = by(2, 1.4f, 3.6f), .fieldOfView = 55, .shake = 0.9f})
        .sound(5.2f, "DarkGrowl")
        .face(5.4f, cast.player, cast.boss)
        .act(6, cast.player, "cower")
        .walk(6, 8.4f, cast.boss, {by(0.7f, 0, 2.9f)}, "run", "roar")
        .hide(7.9f, cast.player)
        .sound(7.9f, "Vanish")
        .shot(8.6f, {.from = by(-1.5f, 0.8f, 2.2f), .lookAt = {cast.boss, {0, 1.7f, 0}}, .roll = -7, .shake = 1.6f})
        .sound(8.7f, "DarkGrowl");

    // Seats the parents on the cut at 12, well after the boss's last event at 8.7.
    seatParents(script, hive, 12);
    // The mother speaks from 13 and sinks back into the hypnotised pose at 16.5, just before the
    // cut at 16.6 that looks past the sofa towards the television. The father gets no further
    // action and sits still throughout.
    script
        .shot(
            12,
            {.from = bySofa(-0.45f, 1.2f, 1.3f), .to = bySofa(-0.45f, 1.25f, 2.4f), .lookAt = bySofa(-0.45f, 1.1f, 0)})
        .sound(12.2f, "hypnofx")
        .act(13, hive.mother.root, "sit talk")
        .act(16.5f, hive.mother.root, "sit hypnotised")
        .shot(16.6f, {.from = bySofa(-0.45f, 1.5f, -1.2f),
                      .to = bySofa(-0.45f, 1.25f, 1.9f),
                      .lookAt = hive.by("television", {})});
    return script;
}

}  // namespace

// Both scripts direct the same two doubles, so they must not overlap. The doubles are created
// before either script, since the scripts copy Refs to them.
void addEndings(Hive& hive) {
    const Cast cast{addDouble("PlayerDouble", Character::Intern), addDouble("BossDouble", Character::DarkBoss)};
    // Subtitle times follow the script: "typed" comes at 1.4, next to the key press at 1.5,
    // "woken" at 15 follows the end of the trance at 14.6, and "home" shares 19.4 with the
    // father's talk. Retiming the script means retiming these.
    addCutscene(hive.stage, &GesTimeLine::colmena1, hiveFallsScript(hive, cast),
                {.subtitles = {{1.4f, "Hive/end/typed"},
                               {5.1f, "Hive/end/boxes"},
                               {9, ""},
                               {15, "Hive/end/woken"},
                               {19.4f, "Hive/end/home"}},
                 .music = "CineMaticBSO"});
    // The first subtitle is the same as in the other ending because typeTheCode opens both.
    // "oneSeat" at 4.4 follows the teleport sound at 4, and "asleep" at 13 starts with the
    // mother's talk.
    addCutscene(hive.stage, &GesTimeLine::colmena2, aloneScript(hive, cast),
                {.subtitles = {{1.4f, "Hive/end/typed"},
                               {4.4f, "Hive/end/oneSeat"},
                               {8.6f, ""},
                               {13, "Hive/end/asleep"},
                               {16.8f, "Hive/end/humming"}},
                 .music = "CineMaticBSO"});
}

}  // namespace vant
