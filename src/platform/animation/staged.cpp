#include "platform/animation/staged.h"

#include <map>

namespace vant {

/// Gives the running staged components their turns, in the order they were enabled.
class Stage : public System {
public:
    void list(Staged& component) {
        if (!std::exchange(component.listed_, true)) lists_[component.phase_].emplace_back(component);
    }

    void run(Phase phase) override {
        const auto found = lists_.find(phase);
        if (found == lists_.end()) return;
        Refs<Staged>& list = found->second;
        std::erase_if(list, [](const Ref<Staged>& component) {
            if (component) component->listed_ = component->isRunning();
            return !component || !component->listed_;
        });
        const float seconds = frameTime();
        // By index, because a turn may enable another component.
        for (size_t i = 0; i < list.size(); ++i) {
            Staged* component = list[i].get();
            if (!component || !component->isRunning() || component->isBeingDestroyed()) continue;
            guarded(component, [&] { component->advance(seconds); });
        }
    }

private:
    std::map<Phase, Refs<Staged>> lists_;
};

void Staged::onEnable() { world().system<Stage>().list(*this); }

}  // namespace vant
