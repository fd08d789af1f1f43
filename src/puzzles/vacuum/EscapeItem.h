#pragma once

#include "platform/scene.h"

namespace vant {

class GestorMiniGame;

/// The strip below the catcher, where missed items leave.
class EscapeItem : public Component {
public:
    Ref<GestorMiniGame> mGestor;

private:
    void onTriggerEnter2D(Collider2D& other) override;
};

}  // namespace vant
