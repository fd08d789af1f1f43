#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/scene.h"

namespace vant {

class State;
class StateController;

/// A yes-or-no question that an enemy asks itself on every tick. Asking may also act.
class Decision : public Referent {
public:
    virtual ~Decision() = default;
    virtual bool Decide(StateController& controller) = 0;
};

/// Something that an enemy does on every tick of a state.
class PlugAction : public Referent {
public:
    virtual ~PlugAction() = default;
    virtual void Act(StateController& controller) = 0;
};

/// Where each answer to a decision leads. The controller's `remainState` means "stay".
struct Transition {
    Ref<Decision> decision;
    Ref<State> trueState;
    Ref<State> falseState;
};

/// One state of an enemy's mind. States are told apart by identity.
class State : public Referent {
public:
    Refs<PlugAction> actions;
    std::vector<Transition> transitions;
    Color sceneGizmoColor = colors::grey;

    void UpdateState(StateController& controller);

private:
    void DoActions(StateController& controller);
    void CheckTransitions(StateController& controller);
};

}  // namespace vant
