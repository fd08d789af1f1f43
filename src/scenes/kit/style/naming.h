#pragma once

#include "scenes/kit/style/style.h"

namespace vant::style {

/// Names the object of a control, in place of the name that its text gave it.
template <class Part>
Part& named(Part& part, std::string name) {
    objectOf(part).name = std::move(name);
    return part;
}

}  // namespace vant::style
