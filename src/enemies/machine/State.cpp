#include "enemies/machine/State.h"

#include "enemies/machine/StateController.h"

namespace vant {

void State::UpdateState(StateController& controller) {
    DoActions(controller);
    CheckTransitions(controller);
}

void State::DoActions(StateController& controller) {
    for (const Ref<PlugAction>& action : actions) action->Act(controller);
}

void State::CheckTransitions(StateController& controller) {
    // No early exit: decisions have side effects, and the last change of state stands.
    for (const Transition& transition : transitions) {
        const bool answer = transition.decision->Decide(controller);
        controller.TransitionToState(answer ? transition.trueState : transition.falseState);
    }
}

}  // namespace vant
