#include "scenes/kit/enemies/workers.h"

#include <array>

#include "enemies/extras/RandomPose.h"
#include "platform/audio.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/random.h"
#include "scenes/kit/items/model.h"

namespace vant {
namespace {

constexpr float kSeatedHeight = 1.4f;
constexpr float kFleeingSpeed = 4.2f;
constexpr std::array kSeatedPoses{"type", "sit hypnotised", "type", "sit hypnotised"};
constexpr std::array kStandingPoses{"idle", "work", "look around", "work"};

/// Each pose is a state of its own, so that what others play by the clips' usual names is left alone.
void addTrancePoses(Animator& animator, const std::array<const char*, 4>& clips) {
    const RandomPose draw;
    animator.addState("choosing", animator.state(clips[0]).clip());
    animator.state("choosing").entered.add(animator, [draw, &animator] { draw(animator); });
    for (const int pose : draw.m_stateIDArray) {
        const std::string name = fmt::format("trance {}", pose);
        animator.addState(name, animator.state(clips[pose]).clip()).atSpeed(0.8f + 0.1f * float(pose)).then("choosing");
        const auto isDrawn = [pose, draw](const Animator& self) { return self.integer(draw.m_parameterName) == pose; };
        animator.addTransition({.from = "choosing", .to = name, .when = isDrawn, .fade = 0.6f});
    }
    animator.play("choosing");
}

}  // namespace

Routine OfficeWorker::runAway(Vec3 exit) {
    // Not all at the same moment.
    co_await seconds(chance().between(0.1f, 1.5f));
    figure.trance->setActive(false);
    figure.animator->play(seated ? "stand up" : "startle", Animator::kUsualFade);
    co_await until([this] { return figure.animator->hasStateEnded(); });

    audio::playAt("Scream", object(), 0.5f);
    object().get<BoxCollider>()->enabled = false;
    figure.animator->play("flee", Animator::kUsualFade);
    auto& agent = object().getOrAdd<NavAgent>();
    agent.speed = kFleeingSpeed;
    agent.stoppingDistance = 0.5f;
    agent.setDestination(exit);
    co_await until([&] { return !agent.hasPath(); });
    object().setActive(false);
}

OfficeWorker& addOfficeWorker(int number, const Placement& at, bool seated) {
    const Wiring wiring;
    Object& root = placeObject(fmt::format("Worker{}", number), at);
    root.tag = "Worker";
    auto& worker = root.add<OfficeWorker>();
    worker.seated = seated;
    worker.figure = addFigure(root, officeWorker(number));
    worker.figure.trance->setActive(true);
    const float height = seated ? kSeatedHeight : worker.figure.height;
    root.add<BoxCollider>(Vec3(0.6f, height, 0.6f), kUp * (height / 2));

    Animator& animator = *worker.figure.animator;
    animator.state(seated ? "sit stunned" : "stunned").onTrigger("aturdido");
    addTrancePoses(animator, seated ? kSeatedPoses : kStandingPoses);
    return worker;
}

}  // namespace vant
