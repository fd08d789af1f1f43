#pragma once

#include "platform/scene.h"

namespace vant {

/// A tester's aid that walks the spider's model about with W, A, S and D.
class SpiderController : public Component {
public:
    float speed = 3;
    float direction = 0, rotation = 0;

private:
    void onFrame() override;
};

}  // namespace vant
