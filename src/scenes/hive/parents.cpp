// The player's parents, who stop him as he leaves his room.

#include "platform/animation/animator.h"
#include "scenes/hive/hive_scene.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/stage/cutscenes.h"

namespace vant {
namespace {

// Both parents begin in "sleep" with the trance showing. The script moves them on by state name,
// while the two triggers are left for code that holds the animator.
Parent addParent(const std::string& name, Character who, const Placement& seat) {
    Object& root = placeObject(name, seat);
    const Figure figure = addFigure(root, who);
    figure.animator->state("sit hypnotised").onTrigger("WakeUp", 0);
    figure.animator->state("work").onTrigger("DePie");
    figure.animator->play("sleep");
    figure.trance->setActive(true);
    return {root, figure};
}

// Reads the roots out of hive, so addParents has to store both parents before it calls this.
Cutscene parentsScript(const Hive& hive) {
    const Ref<Object> father = hive.father.root, mother = hive.mother.root;
    // These spots hang on the figures themselves, while hive.by() measures from the markers. The
    // mother's face is aimed at 0.05 lower than the father's.
    const Spot fathersFace(father, {0, 1.22f, 0.05f}), mothersFace(mother, {0, 1.17f, 0.05f});
    Cutscene script(20);
    // Pose, voice and subtitle are timed together. The mother talks from 7, with her subtitle at
    // 7.1 and her mumble at 7.2; at 11 she falls back into the trance pose as the father takes
    // over. He goes on talking across the cut at 15 and stops at 16.
    script
        .shot(0, {.from = hive.by("mother", {0.5f, 1.65f, -2}),
                  .to = hive.by("mother", {-0.45f, 1.5f, -1}),
                  .lookAt = hive.by("television", {})})
        .sound(1, "hypnofx")
        .shot(4.2f, {.from = hive.by("mother", {-0.45f, 1.05f, 2.3f}),
                     .to = hive.by("mother", {-0.45f, 1.1f, 1.8f}),
                     .lookAt = hive.by("mother", {-0.45f, 1, 0})})
        .act(4.8f, father, "sit hypnotised", 0.15f)
        .act(4.8f, mother, "sit hypnotised", 0.15f)
        .sound(4.8f, "Sting")
        .shot(7, {.from = {mother, {0.35f, 1.25f, 1.05f}}, .lookAt = mothersFace, .fieldOfView = 42, .zoomTo = 35})
        .act(7, mother, "sit talk")
        .sound(7.2f, "Mumble", mother)
        .shot(11, {.from = {father, {-0.35f, 1.1f, 1.1f}}, .lookAt = fathersFace, .fieldOfView = 42, .roll = 5})
        .act(11, mother, "sit hypnotised")
        .act(11, father, "sit talk")
        .sound(11.2f, "Mumble", father)
        .shot(15, {.from = hive.by("father", {-1.2f, 1.35f, 1}),
                   .to = hive.by("father", {-0.8f, 1.45f, 1.1f}),
                   .lookAt = hive.by("door.flat", {0, 1.3f, 0})})
        .act(16, father, "sit hypnotised");
    return script;
}

}  // namespace

void addParents(Hive& hive) {
    const LevelStage& stage = hive.stage;
    hive.father = addParent("Father", Character::Father, hive.at("father"));
    hive.mother = addParent("Mother", Character::Mother, hive.at("mother"));
    // The cutscene director gets the same animators that the script drives through the roots.
    stage.cinema->padre = hive.father.figure.animator;
    stage.cinema->madre = hive.mother.figure.animator;

    // The times here belong to the shots in parentsScript and have to be changed along with them.
    addCutscene(
        stage, &GesTimeLine::videoPadres, parentsScript(hive),
        {.subtitles = {
             {1.5f, "Hive/parents1"}, {7.1f, "Hive/parents2"}, {11.1f, "Hive/parents3"}, {15.1f, "Hive/parents4"}}});
    // The zone raises its event once, so walking through it again does not replay the scene. The
    // hint below waits for the scene's end code, not for the zone.
    hive.onReaching("zone.parents").add(stage.cinema, &GesTimeLine::PlayPadres);
    hive.hintAfter(cutsceneCodes::Parents, "Hive/afterParents");
}

}  // namespace vant
