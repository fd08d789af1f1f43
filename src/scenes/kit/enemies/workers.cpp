/*
 * Builds an office worker whose animator keeps itself busy without a mind. "choosing" draws a
 * number, the matching trance state plays, and its end leads back to "choosing". Triggers from
 * outside break that loop to wake him, make him flee or stun him.
 */
#include "scenes/kit/enemies/workers.h"

#include <array>

#include "enemies/extras/RandomPose.h"
#include "platform/physics/collider.h"
#include "scenes/kit/items/model.h"

namespace vant {
namespace {

constexpr float kSeatedHeight = 1.4f;
// Clips may repeat: as poses 0 and 2, "type" still plays at two speeds.
constexpr std::array kSeatedPoses{"type", "sit hypnotised", "type", "sit hypnotised"};
constexpr std::array kStandingPoses{"idle", "work", "look around", "work"};

/// Each pose is a state of its own, so that what others play by the clips' usual names is left alone.
void addTrancePoses(Animator& animator, const std::array<const char*, 4>& clips) {
    const RandomPose draw;
    // The state needs a clip to show while the draw takes effect, so it borrows the first.
    animator.addState("choosing", animator.state(clips[0]).clip());
    animator.state("choosing").entered.add(animator, [draw, &animator] { draw(animator); });
    // The numbers index the four clips, so they must stay within 0 to 3.
    for (const int pose : draw.m_stateIDArray) {
        const std::string name = fmt::format("trance {}", pose);
        // Speeds run from 0.8 for pose 0 to 1.1 for pose 3, which keeps neighbours from moving in
        // step.
        animator.addState(name, animator.state(clips[pose]).clip()).atSpeed(0.8f + 0.1f * float(pose)).then("choosing");
        const auto isDrawn = [pose, draw](const Animator& self) { return self.integer(draw.m_parameterName) == pose; };
        animator.addTransition({.from = "choosing", .to = name, .when = isDrawn, .fade = 0.6f});
    }
    animator.play("choosing");
}

}  // namespace

Figure addOfficeWorker(int number, const Placement& at, bool seated) {
    const Wiring wiring;
    Object& root = placeObject(fmt::format("Worker{}", number + 1), at);
    root.tag = "Worker";
    const Figure figure = addFigure(root, officeWorker(number));
    figure.trance->setActive(true);
    const float height = seated ? kSeatedHeight : figure.height;
    root.add<BoxCollider>(Vec3(0.6f, height, 0.6f), kUp * (height / 2));

    Animator& animator = *figure.animator;
    Animator::State& waking = animator.state(seated ? "stand up" : "startle");
    // Waking also switches off the trance effect that was turned on above.
    waking.onTrigger("enPie").then("look around").entered.add(figure.trance, &Object::setActive, false);
    animator.state("flee").onTrigger("acorrer");
    animator.state(seated ? "sit stunned" : "stunned").onTrigger("aturdido");
    addTrancePoses(animator, seated ? kSeatedPoses : kStandingPoses);
    return figure;
}

}  // namespace vant
