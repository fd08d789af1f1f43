/*
 * Plans a walk through the level's rooms once, then sets the player down at a given share of it.
 * The constructor strings timed legs together: straight walks along the navigation path, then a
 * full turn on the spot in each room. placePlayer() looks up the leg by time and shifts the player
 * onto it. Both first step the world until the player is free to move, and throw if that does not
 * happen.
 */
#include "tour.h"

#include "common/layers.h"
#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "platform/level/level_data.h"
#include "platform/navigation.h"
#include "platform/ui/button.h"
#include "platform/world.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"
#include "player/interaction/InteractionManagerScript.h"

namespace vant::bench {
namespace {

constexpr float kWalkingSpeed = 4;
constexpr float kLookRoundSeconds = 3;
/// Whoever stands there has escaped from the Office.
constexpr std::string_view kWinningRoom = "porch";

/// The ground nearest to its middle. Empty for a room that nobody can stand in.
std::optional<Vec3> standingPlaceIn(const LevelRoom& room) {
    const Vec3 middle(room.bounds.center().x, room.bounds.min.y + 1, room.bounds.center().z);
    const std::optional<NavPoint> ground = nearestNavPoint(middle, length(room.bounds.size()) / 2);
    // The nearest ground may belong to a neighbouring room or storey. Testing a point half a unit
    // higher still accepts ground that lies slightly below the room's lower bound.
    if (!ground || !room.bounds.contains(ground->position + kUp * 0.5f)) return {};
    return ground->position;
}

void waitForControl() {
    constexpr float kStrideSeconds = 0.2f;
    constexpr float kLongestCutscene = 120;
    const Ref<GameGestor> game = GameGestor::Instance;
    const float start = gameTime();
    while (game->jugadas == 0 || game->enCinematica ||
           InteractionManagerScript::Instance->currentInteractionState != eInteractionState::FREE) {
        // The limit counts game time, which stands still at a time scale of 0, so that case has to
        // end the wait by itself.
        if (gameTime() - start > kLongestCutscene || timeScale() == 0) throw std::runtime_error("play never went on");
        if (game->botonSkip->isActive()) game->botonSkip->get<Button>()->clicked();
        world().step(kStrideSeconds);
        // Tested straight after the step, before the loop condition reads through the reference
        // again.
        if (!game) throw std::runtime_error("the tour has led to an ending");
    }
    if (game->enemigoSucces || game->gameOver) throw std::runtime_error("the player was caught");
}

}  // namespace

Tour::Tour() {
    waitForControl();
    const Level& level = *findComponent<Level>();
    Vec3 from = TarniPlayer::Instance->piesPlayer->position();
    for (const LevelRoom& room : level.data().rooms) {
        const std::optional<Vec3> place = standingPlaceIn(room);
        if (!place || room.name == kWinningRoom) continue;
        level.area(room.area).setActive(true);
        // Where no way leads there, as to another storey, he is simply put there.
        const NavPath path = findPath(std::exchange(from, *place), *place);
        // `from` has already moved on to this room, path or no path, so the next walk starts here.
        // Corner 0 is the starting point, which is why the legs begin at 1.
        for (size_t i = 1; path.status == PathStatus::Complete && i < path.corners.size(); ++i) {
            const Vec3 start = path.corners[i - 1], end = path.corners[i];
            const float yaw = degrees(std::atan2(end.x - start.x, end.z - start.z));
            add({start, end, yaw, 0, distance(start, end) / kWalkingSpeed});
        }
        add({*place, *place, 0, 360, kLookRoundSeconds});
        ++rooms_;
    }
    if (legs_.empty()) throw std::runtime_error("the level has no room to tour");
}

void Tour::add(const Leg& leg) {
    legs_.push_back(leg);
    seconds_ += leg.seconds;
}

void Tour::placePlayer(float share) const {
    waitForControl();
    float left = share * seconds_;
    auto leg = legs_.begin();
    // With legs of 2 and 3 seconds, a share of 0.7 is 3.5 seconds: the first leg uses up 2, and
    // 1.5 remain, half of the second. The last leg is never skipped, so rounding cannot run past
    // the end.
    for (; leg + 1 != legs_.end() && left > leg->seconds; ++leg) left -= leg->seconds;
    const float done = inverseLerp(0, leg->seconds, left);

    Object& player = TarniPlayer::Instance->object();
    // Moves him by the gap between his feet and the target, since the route lies on the ground and
    // the object's origin need not be at his feet.
    player.translate(lerp(leg->from, leg->to, done) - TarniPlayer::Instance->piesPlayer->position());
    player.setLayer(layers::Hidden);
    player.tag = tags::Untagged;
    CamController::instance->rotationX = leg->yaw + leg->turn * done;
}

}  // namespace vant::bench
