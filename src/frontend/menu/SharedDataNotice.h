#pragma once

#include "platform/scene.h"

namespace vant {

/// The main menu's warning that another copy of the game is open on the same saved data, so that nothing done in this
/// one will be kept.
class SharedDataNotice : public Component {
public:
    Ref<Object> line;

private:
    void onWake() override;
};

}  // namespace vant
