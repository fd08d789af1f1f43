// The short cut: levered over, the cleaning robot shorts the lockdown, and brings the boss and the secretary out.

#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "platform/navigation.h"
#include "platform/physics/body.h"
#include "player/movement/ControlPlayer.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/figures/robots.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/office/Lockdown.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

constexpr float kRobotRadius = 0.38f, kRobotHeight = 1.6f;
constexpr float kRollingSpeed = 0.6f;
constexpr float kMoppingSeconds = 14;

/// Rolls the cleaning robot from one patch of floor to the next.
class CleaningRound : public Component {
public:
    // Has to hold at least one patch before the first frame, because clean() reads entry 0 and
    // divides by the size to wrap round. addRobot() fills it right after adding the component,
    // which is early enough since the round only starts in onFirstFrame().
    std::vector<Placement> patches;

    // Ends the round for good. The routine has to stop first: if it lived on, it would wake from
    // its wait, switch the agent or the obstacle back on and replace the fall with "mop" or
    // "idle". The "land" event that addShortCut() listens to comes from the same animator that
    // plays the fall here.
    void breakDown() {
        stopAllRoutines();
        object().get<NavAgent>()->enabled = false;
        object().get<AmbientSound>()->enabled = false;
        object().get<NavObstacle>()->enabled = false;
        object().get<Collider>()->enabled = false;
        object().get<Animator>()->play("fall");
    }

private:
    void onFirstFrame() override { start(clean()); }

    // Loops without end until breakDown() stops it. The robot mops where it was placed before it
    // first moves, then takes the patches in order: with three of them, next runs 0, 1, 2, 0.
    Routine clean() {
        const Ref<NavAgent> agent = object().get<NavAgent>();
        const Ref<NavObstacle> obstacle = object().get<NavObstacle>();
        const Ref<Animator> animator = object().get<Animator>();
        for (size_t next = 0;; next = (next + 1) % patches.size()) {
            // While it stands, paths go round it.
            agent->enabled = false;
            // Agent and obstacle take turns, and the one is switched off before the other goes on,
            // here and again when it leaves. With both on, the robot would be an obstacle in its
            // own way.
            obstacle->enabled = true;
            animator->play("mop", Animator::kUsualFade);
            co_await seconds(kMoppingSeconds);
            obstacle->enabled = false;
            agent->enabled = true;
            animator->play("idle", Animator::kUsualFade);
            agent->setDestination(patches[next].position);
            co_await until([&] { return !agent->hasPath(); });
        }
    }
};

CleaningRound& addRobot(const Office& office) {
    Object& robot = placeObject("CleaningRobot", office.at("robot"));
    addCleaningRobot(robot);
    robot.add<Body>(true);
    robot.add<CapsuleCollider>(kRobotRadius, kRobotHeight, kUp * (kRobotHeight / 2));
    // The robot's origin is on the floor, so collider and obstacle are both raised by half the
    // height, 0.8. The obstacle is a box as wide as the capsule, 2 * 0.38 = 0.76.
    robot.add<NavObstacle>(Vec3(2 * kRobotRadius, kRobotHeight, 2 * kRobotRadius), kUp * (kRobotHeight / 2));
    auto& agent = robot.add<NavAgent>();
    agent.speed = kRollingSpeed;
    agent.turnSpeed = 90;
    agent.stoppingDistance = 0.2f;
    auto& motor = robot.add<AmbientSound>();
    motor.group = "VacuumMotor";
    motor.volume = 0.3f;
    auto& round = robot.add<CleaningRound>();
    round.patches = office.allAt("robot-waypoint");
    return round;
}

}  // namespace

// Using the robot with the crowbar runs breakDown(), and the landing then lifts the lockdown. The
// doors and office.lockdown must exist before this is called, because both are used here at once.
void addShortCut(Office& office) {
    GameGestor& game = *office.stage.game;
    CleaningRound& round = addRobot(office);
    Object& robot = round.object();
    office.stage.missions->Figura = robot;
    if (office.isStory())
        addQuestItem(office, eInventoryItems::PALANCA, office.at("item.crowbar"), "Office/next/robot");

    auto& lever = makeUsable(robot, {.prompt = "Office/robot/topple",
                                     .once = true,
                                     .needs = eInventoryItems::PALANCA,
                                     .refusal = "Office/robot/heavy",
                                     .sound = "RobotAlert"});
    lever.ActivationEvent.add(round, &CleaningRound::breakDown);
    // No catch or maze may begin while it falls, because the sequence that follows moves the player.
    lever.ActivationEvent.add(office.stage.player.movement, &ControlPlayer::DetenSpiral);
    lever.ActivationEvent.add(office.stage.director, &GestorIA::Paralos);
    // With the lockdown lifted there is nothing left to short, so a reach of zero puts the robot
    // out of use.
    office.lockdown->lifted.add(lever, [&lever] { lever.interactionDistance = 0; });

    Object& sparks = addEffect(robot, Effect::Sparks, {-0.6f, 0.4f, 0}).object();
    sparks.setActive(false);
    // What follows hangs on the landing and not on the lever, so that sparks, noise and the end of
    // the lockdown come as the robot hits the floor.
    Event<>& landed = robot.get<Animator>()->event("land");
    landed.add(sparks, &Object::setActive, true);
    landed.add([robot = Ref(robot)] {
        audio::playAt("RobotDown", robot);
        audio::play("PowerDown");
    });
    landed.add(game, &GameGestor::TiradoCleaner);
    landed.add(office.lockdown, &Lockdown::lift);
    // These are the doors that addDoors() locks with a key the player can carry; those locked with
    // SIEMPREBLOCK are left out. Each name must match one in that table, or at() throws.
    for (const char* door : {"meeting", "meeting-side", "security", "store"}) {
        game.doorsOpen.emplace_back(office.doors.at(door).handle);
    }
}

}  // namespace vant
