// The hints panel. Each button leads to its step, or, while the way there is still barred, to what bars it.

#include "scenes/kit/stage/hints.h"

#include "flow/game/GameGestor.h"
#include "frontend/adverts/AdsGestion.h"
#include "platform/navigation.h"
#include "player/core/TarniPlayer.h"
#include "scenes/hive/hive_scene.h"

namespace vant {
namespace {

/// Doors and gates in the order of the story. Each is shut while no path leads through it.
constexpr const char* kBarriers[] = {"door.code", "shutter.1",    "shutter.2",
                                     "shutter.3", "gate.level-1", "gate.level-2"};

bool isWithinReach(Vec3 from, Vec3 to) { return findPath(from, to).status == PathStatus::Complete; }

/// Sets the panel's targets down whenever it opens.
class Signposts : public Component {
public:
    explicit Signposts(Hive hive) : hive_(std::move(hive)) {}

    void add(const std::string& key, const char* marker) {
        const int number = int(posts_.size());
        posts_.push_back({createObject("Signpost"), hive_.at(marker).position});
        addHint(hive_.stage, number, key, posts_.back().target);
    }

    /// The line stops short of what was asked for, and he should know why.
    void explainDetour() {
        const size_t asked = size_t(hive_.stage.adverts->pideObjeto);
        if (asked < posts_.size() && posts_[asked].isDetour) hive_.stage.game->SacaTexto("Hive/hint/barred");
    }

private:
    struct Post {
        Ref<Object> target;
        Vec3 goal;
        bool isDetour = false;
    };

    /// The side that he can walk to of the first shut barrier beyond which the goal lies.
    std::optional<Vec3> barrierBefore(Vec3 goal, Vec3 feet) const {
        constexpr float kAside = 1.2f;
        for (const char* barrier : kBarriers) {
            Vec3 near = hive_.at(barrier, kForward * kAside).position, far = hive_.at(barrier, kBack * kAside).position;
            if (isWithinReach(near, far)) continue;
            if (!isWithinReach(feet, near)) std::swap(near, far);
            if (isWithinReach(feet, near) && distance(far, goal) < distance(near, goal)) return near;
        }
        return {};
    }

    void onEnable() override {
        const Vec3 feet = TarniPlayer::Instance->piesPlayer->position();
        for (Post& post : posts_) {
            const std::optional<Vec3> barrier =
                isWithinReach(feet, post.goal) ? std::nullopt : barrierBefore(post.goal, feet);
            post.isDetour = barrier.has_value();
            post.target->setPosition(barrier.value_or(post.goal));
        }
    }

    Hive hive_;
    std::vector<Post> posts_;
};

}  // namespace

void addHints(Hive& hive) {
    auto& posts = hive.stage.adverts->PanelPistas->add<Signposts>(hive);
    hive.stage.adverts->hintEarned.add(posts, &Signposts::explainDetour);

    // In the order of the route: the button's text, and the marker that its line leads to.
    const std::pair<std::string, const char*> targets[] = {
        {"arcade", "arcade"},      {"keypad", "keypad"},      {"cubes", "cube.1"},      {"spiders", "spider-panel"},
        {"alarm", "panel.orange"}, {"wrench", "item.wrench"}, {"green", "panel.green"}, {"yellow", "panel.yellow"},
        {"boxes", "box-machine"},  {"code", "clue"},          {"machine", "machine"}};
    for (const auto& [name, marker] : targets) posts.add("Hive/hint/" + name, marker);
}

}  // namespace vant
