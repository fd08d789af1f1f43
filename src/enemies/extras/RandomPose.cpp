/*
 * Writes a random entry of m_stateIDArray to the animator's integer parameter, or 0 if the list is
 * empty.
 */
#include "enemies/extras/RandomPose.h"

#include "platform/animation/animator.h"
#include "platform/random.h"

namespace vant {

void RandomPose::operator()(Animator& animator) const {
    const int pose = m_stateIDArray.empty() ? 0 : m_stateIDArray[chance().integer(0, int(m_stateIDArray.size()))];
    animator.setInteger(m_parameterName, pose);
}

}  // namespace vant
