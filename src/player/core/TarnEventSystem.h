#pragma once

#include "platform/scene.h"

namespace vant {

/// Marks the object that holds the interface's focus.
class TarnEventSystem : public Component {
public:
    static inline Ref<TarnEventSystem> Instance;

private:
    void onWake() override;
};

}  // namespace vant
