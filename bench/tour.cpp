#include "tour.h"

#include "common/layers.h"
#include "common/tags.h"
#include "platform/level.h"
#include "platform/navigation.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"

namespace vant::bench {

Tour::Tour() {
    Vec3 from = TarniPlayer::Instance->piesPlayer->position();
    for (const Marker& marker : findComponent<Level>()->allMarkers()) {
        if (marker.name.find("waypoint") == std::string::npos) continue;
        const NavPath path = findPath(std::exchange(from, marker.position), marker.position);
        if (path.status != PathStatus::Complete) continue;
        for (size_t i = 1; i < path.corners.size(); ++i) legs_.push_back({path.corners[i - 1], path.corners[i]});
        length_ += path.length();
    }
    if (legs_.empty()) throw std::runtime_error("the level has no waypoints to tour");
}

float Tour::seconds() const {
    constexpr float kWalkingSpeed = 4;
    return length_ / kWalkingSpeed;
}

void Tour::placePlayer(float share) const {
    float left = share * length_;
    auto leg = legs_.begin();
    for (; leg + 1 != legs_.end() && left > distance(leg->from, leg->to); ++leg) left -= distance(leg->from, leg->to);

    Object& player = TarniPlayer::Instance->object();
    player.translate(moveTowards(leg->from, leg->to, left) - TarniPlayer::Instance->piesPlayer->position());
    player.setLayer(layers::Hidden);
    player.tag = tags::Untagged;
    CamController::instance->rotationX = toEuler(lookRotation(flat(leg->to - leg->from))).y;
}

}  // namespace vant::bench
