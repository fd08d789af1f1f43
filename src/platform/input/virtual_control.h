#pragma once

#include <string>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace vant {

/// The base of an on-screen stick or button: what it sends reaches the action that its path names, like one more
/// device. Its value goes back to zero when it stops running.
class VirtualControl : public Component {
public:
    /// The name of the action that it drives, such as "Move".
    virtual const std::string& controlPath() const = 0;

protected:
    void send(Vec2 value);
    void send(float value) { send(Vec2(value, 0)); }
};

}  // namespace vant
