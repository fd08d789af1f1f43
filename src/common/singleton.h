#pragma once

#include "platform/scene.h"

namespace vant {

/// Registers `candidate` as the one manager of its kind. When another holds that place already, the candidate's object
/// is destroyed and the result is false.
template <class Manager>
bool claimInstance(Ref<Manager>& instance, std::type_identity_t<Manager>& candidate) {
    if (instance && instance.get() != &candidate) {
        destroy(candidate.object());
        return false;
    }
    instance = candidate;
    return true;
}

}  // namespace vant
