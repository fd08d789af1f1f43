/*
 * Assembles the body that two-legged enemies share, and offers helpers that hang sounds, seats and
 * standing still on its animator. The helpers store what they need in callbacks, so they are
 * called once, while the walker is being built. sidleTo is different: it moves him during play, by
 * setting his pose directly over a few frames, and keeps him out of the player's view.
 */
#include "scenes/kit/enemies/walker.h"

#include "common/layers.h"
#include "platform/audio.h"
#include "platform/navigation/nav_queries.h"
#include "platform/physics/body.h"
#include "player/core/TarniPlayer.h"
#include "scenes/kit/items/model.h"

namespace vant {
namespace {

constexpr float kBodyRadius = 0.36f;
constexpr float kHitZoneRadius = 0.55f;
constexpr float kEyeHeight = 1.6f;
constexpr float kAcceleration = 14;
constexpr float kSidleSeconds = 0.4f;

/// Swaps a gait for standing while its object does not move, and back when it does.
class StandWhenStill : public Component {
public:
    explicit StandWhenStill(Animator& animator) : animator_(animator) {}

private:
    // He must be still for this many seconds in a row, so a brief hitch does not break his stride.
    static constexpr float kPatience = 0.25f;
    // In metres per second. At 60 frames a second he counts as moving above roughly 0.0008 m a
    // frame.
    static constexpr float kSlowestGait = 0.05f;

    // Runs late in the frame, comparing his place with that of the last frame. Still frames add up
    // only during "walk" or "run": at 0.1 s a frame the third one passes the patience and swaps in
    // "idle". The first moving frame afterwards brings the gait back.
    void onLateFrame() override {
        // While time stands still nobody moves, so a pause must not be judged at all.
        if (frameTime() == 0 || !animator_->enabled) return;
        const Vec3 here = object().position();
        const bool isMoving = distance(here, std::exchange(lastPlace_, here)) > kSlowestGait * frameTime();
        const bool isStriding = animator_->isIn("walk") || animator_->isIn("run");
        stillSeconds_ = isStriding && !isMoving ? stillSeconds_ + frameTime() : 0;
        // Once another state plays, the remembered gait is out of date and must not be resumed
        // later.
        if (!animator_->isIn("idle")) interruptedGait_.clear();

        if (stillSeconds_ > kPatience) {
            interruptedGait_ = animator_->stateName();
            animator_->play("idle", Animator::kUsualFade);
        } else if (isMoving && !interruptedGait_.empty()) {
            animator_->play(interruptedGait_, Animator::kUsualFade);
        }
    }

    Ref<Animator> animator_;
    Vec3 lastPlace_;
    float stillSeconds_ = 0;
    // Empty unless this component put him in "idle", so an idle that others chose is never broken
    // off.
    std::string interruptedGait_;
};

constexpr float kMeshSearch = 1;

/// The place, or if the player stands too near it, the nearest place on the walker's side of him that keeps clear.
Vec3 clearOfPlayer(Vec3 walker, Vec3 place) {
    if (!TarniPlayer::Instance) return place;
    const Vec3 player = TarniPlayer::Instance->object().position();
    if (length(flat(place - player)) >= kPlayerClearance) return place;
    const Vec3 away = flat(walker - player);
    const Vec3 side = squaredLength(away) > 1e-6f ? normalized(away) : flat(walker - place);
    // With the player at x = 0, the place at x = 0.5 and the walker at x = 3, he goes to x = 1.05
    // instead.
    const Vec3 aside = player + side * kPlayerClearance;
    // The mesh gives only the place on the plan; his own height is kept. With no ground within
    // reach he stays where he is.
    const std::optional<NavPoint> ground = nearestNavPoint({aside.x, walker.y, aside.z}, kMeshSearch);
    return ground ? Vec3{ground->position.x, walker.y, ground->position.z} : walker;
}

// The clearance is worked out once, before the first step. The last pose is set after the loop,
// because the loop ends before the share reaches its full value.
Routine sidle(Object& walker, Pose to) {
    const Pose from = walker.pose();
    to.position = clearOfPlayer(from.position, to.position);
    for (float elapsed = 0; elapsed < kSidleSeconds; elapsed += frameTime()) {
        const float share = eased(Ease::Out, elapsed / kSidleSeconds);
        walker.setPose({lerp(from.position, to.position, share), slerp(from.rotation, to.rotation, share)});
        co_await nextFrame();
    }
    walker.setPose(to);
}

}  // namespace

Walker addWalker(std::string name, Character character, const Placement& at, bool separateBody) {
    Object& root = placeObject(std::move(name), at);
    const Figure figure = addFigure(root, character, separateBody ? Ref(root.addChild("Body")) : nullptr);
    // A capsule cannot be shorter than its two round ends, here 0.72 m together.
    const float height = std::max(figure.height, 2 * kBodyRadius);
    root.add<Body>(true);
    auto& trunk = root.add<CapsuleCollider>(kBodyRadius, height, kUp * (height / 2));
    auto& agent = root.add<NavAgent>();
    agent.acceleration = kAcceleration;
    // A figure of 1.8 m sees from 0.8 * 1.8 = 1.44 m; from 2 m upwards the eyes stay at 1.6 m.
    return {root, figure, trunk, agent, root.addChild("Sight", kUp * std::min(kEyeHeight, 0.8f * height))};
}

void addFootsteps(const Walker& walker, const std::string& sound) {
    // The sound's name is copied, since the caller's string may be gone by the next step.
    walker.figure.animator->event("step").add([sound, root = Ref(walker.root)] { audio::playAt(sound, root); });
}

void soundOnEntering(const Walker& walker, std::string_view state, const std::string& sound) {
    walker.figure.animator->state(state).entered.add([sound, root = Ref(walker.root)] { audio::playAt(sound, root); });
}

void standWhenStill(const Walker& walker) { walker.root.add<StandWhenStill>(*walker.figure.animator); }

// The seat is the pose at the time of this call, so call it before he first moves.
void keepSeat(const Walker& walker, std::string_view state) {
    walker.figure.animator->state(state).entered.add(walker.root, &Object::setPose, walker.root.pose());
}

void sidleTo(NavAgent& agent, const Pose& place) { agent.start(sidle(agent.object(), place)); }

Object& addHitZone(Object& root, const Figure& figure) {
    Object& zone = root.addChild("HitZone");
    zone.setLayer(layers::Hidden);
    // The extra 0.2 m is shared between head and feet, 0.1 m each.
    zone.add<CapsuleCollider>(kHitZoneRadius, figure.height + 0.2f, kUp * (figure.height / 2)).setTrigger(true);
    return zone;
}

RagDollJoints addRagdollJoints(Object& root, Character character) {
    RagDollJoints joints;
    for (const Ref<Body>& body : addRagdoll(root, character).bodies()) joints.push_back({.rb = body});
    // The pose is recorded after the last joint is in the list, so that it covers them all.
    recordPose(joints);
    return joints;
}

}  // namespace vant
