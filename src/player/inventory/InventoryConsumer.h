#pragma once

#include "platform/scene.h"

namespace vant {

/// Makes an item consumable. The item goes once the scene says that its consumption has finished.
class InventoryConsumer : public Component {
public:
    bool consumptionStarted = false;
    bool consumptionCompleted = false;

    virtual void consumeItem() { consumptionStarted = true; }
    void finishConsumption() { consumptionCompleted = true; }
    bool ConsumptionStarted() const { return consumptionStarted; }

protected:
    void onFrame() override {
        if (consumptionCompleted) destroy(object());
    }
};

}  // namespace vant
