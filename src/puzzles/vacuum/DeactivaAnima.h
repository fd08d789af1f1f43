#pragma once

#include "platform/scene.h"
#include "platform/tween.h"

namespace vant {

/// A falling item of the catch mini-game, which hides itself at the end of its path.
class DeactivaAnima : public Component {
public:
    Ease easeType = Ease::Linear;

    /// Travels the whole path in `speed` seconds.
    void Paseando(const TweenPath& ruta, float speed);
    void Unactive();
};

/// Takes a falling item out of play, caught or missed. False when the collider is not one.
bool collectFallingItem(Collider2D& collider);

}  // namespace vant
