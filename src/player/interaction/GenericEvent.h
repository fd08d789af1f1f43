#pragma once

#include "platform/scene/event.h"

namespace vant {

/// An event without arguments that a scene binds, and the policies by which interactables fire one.
class GenericEvent : public Event<> {
public:
    enum class eEventFireType { ONCE, EVERYTIME, TOGGLE };
    enum class eRepeatMode { ONETIME, REPEAT };
};

}  // namespace vant
