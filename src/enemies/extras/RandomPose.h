#pragma once

#include <string>
#include <vector>

namespace vant {

class Animator;

/// Picks one of an animator's idle poses at random. Call it when the state that leads to them is entered.
struct RandomPose {
    std::string m_parameterName = "idleAnimID";
    std::vector<int> m_stateIDArray = {0, 1, 2, 3};

    void operator()(Animator& animator) const;
};

}  // namespace vant
