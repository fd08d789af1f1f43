#pragma once

#include "platform/scene.h"

namespace vant {

/// The spot where dropping the bomb starts its countdown.
class ActivBomba : public Component {
public:
    Event<> bombPlaced;

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace vant
