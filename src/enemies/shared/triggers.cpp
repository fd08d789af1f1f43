/*
 * Leaves one animator trigger set out of a group; the chosen one may be listed among its own
 * rivals, because the reset passes over it.
 */
#include "enemies/shared/triggers.h"

#include "platform/animation/animator.h"

namespace vant {

void resetTriggersExcept(Animator& animator, const std::vector<std::string>& triggers, std::string_view kept) {
    for (const std::string& trigger : triggers) {
        if (trigger != kept) animator.resetTrigger(trigger);
    }
}

void fireOnly(Animator& animator, const std::vector<std::string>& rivals, std::string_view trigger) {
    animator.setTrigger(trigger);
    resetTriggersExcept(animator, rivals, trigger);
}

}  // namespace vant
