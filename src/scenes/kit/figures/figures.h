#pragma once

// Everybody who walks on two legs. Machines are in robots.h; figurines and the snowman in ornaments.h.

#include "platform/animation.h"
#include "platform/figure.h"

namespace vant {

enum class Character {
    OfficeBoss,
    Lord,
    Secretary,
    SmallEnemy,
    DarkBoss,
    ChristmasBoss,
    Cyborg,
    SecurityGuard,
    Patroller,
    AgentGuard,
    Father,
    Mother,
    FactionMember,
    Clerk,
    Accountant,
    Intern,
    Analyst,
    Designer,
    Manager,
};
constexpr int kCharacterCount = int(Character::Manager) + 1;

/// One of the office workers, from the clerk to the manager, for any number.
Character officeWorker(int number);

/// Models and rehearses the character now, so that its first figure is quick to add. Any thread may call it.
void prepareFigure(Character who);

/// The parts of a figure that scenes and rules hold on to. It stands on its object's origin and faces forward.
struct Figure {
    Ref<Animator> animator;
    Ref<JointedRenderer> renderer;
    Ref<Object> hips;
    Ref<Object> chest;
    Ref<Object> head;
    Ref<Object> eyes;  ///< Between the eyes, looking where the face does.
    Ref<Object> leftEye;
    Ref<Object> rightEye;
    Ref<Object> leftGrip;  ///< Where a held thing goes. Its forward axis is the thumb's side.
    Ref<Object> rightGrip;
    /// Where the camera of somebody caught belongs. It goes with the chest and looks back at the face, and the
    /// attack draws it closer, so put an anchor that is moved by anything else below it.
    Ref<Object> catchView;
    /// The cup of the office boss, the secretary's spray can (both inactive) or the Christmas boss's hammer.
    Ref<Object> prop;
    /// Activate it for the glowing rings in a hypnotised person's eyes.
    Ref<Object> trance;
    /// The dark boss's, which is drawn apart from his body.
    Ref<MeshRenderer> mask;
    float height = 0;
};

/// Gives `root` the character's joints, renderer and shadow, and an animator that starts in "idle" and has no triggers
/// yet: `figure.animator->state("walk").onTrigger("andando")`. With `body` the joints and renderer go on that child of
/// `root` instead, so that they can be hidden by themselves.
///
/// Gaits keep pace with the object's real speed and raise "step" at each footfall:
///     walk, run, crouch walk, flee, sleepwalk
/// Loops:
///     idle, crouch, look around, talk, point, laugh, dance, cower, hands up, arms crossed, salute, wave, work,
///     spray, stunned, burn, shocked
/// Loops on a chair whose seat is kSeatHeight above the origin, the desk 0.45 m ahead:
///     sit, type, sit hypnotised, sit talk, sit angry, sit stunned, sit drink, sleep
/// Played once. They raise "done" at the end, and hold their last pose unless given a `then`:
///     attack ("grab", "stare", "strike"; timed for the character's catch, "aim" and "spray" for the secretary's),
///     roar ("roar"), open door ("touch"), drink ("take", "sip"), kiss ("kiss"), give ("touch"), nod, shake head,
///     shrug, startle, slip, die ("land"), stand up (from the chair), get up (from the floor; goes on to idle by
///     itself)
Figure addFigure(Object& root, Character who, Ref<Object> body = {});

constexpr float kSeatHeight = 0.47f;

/// For a figure that is on `root` itself.
Ragdoll& addRagdoll(Object& root, Character who);

/// What the character wears, for Renderer::setMaterial.
enum class Skin {
    Own,
    Jester,   ///< The office boss as a daily reward shows him.
    Spectre,  ///< The office boss after three hits.
    Stone,
    Charred,
};
MaterialPtr figureSkin(Character who, Skin skin);

}  // namespace vant
