#pragma once

#include "platform/color.h"
#include "platform/scene.h"

namespace vant {

class MeshRenderer;

/// A thing that the flamethrower darkens and finally burns up.
class BurnableObject : public Component {
public:
    float burnSpeed = 0.5f;
    Color burntColor{0.1f, 0.1f, 0.1f, 1};
    Ref<MeshRenderer> _renderer;
    float _currentBurnAmount = 0;  ///< 0 to 1.
    bool _isFullyBurnt = false;
    std::string _colorPropertyID;
    bool canDestroy = false;
    bool canShake = true;
    bool itsCar = false;
    Template smokeParticlesTemplate;  ///< Optional.
    Ref<Object> smokeSpawnPoint;      ///< Optional.
    Event<> burntUp;

    void ApplyBurn(float damageAmount);
    void ResetBurn();
    /// Hides it, if it is a thing that burns away.
    void DelayedDestroy();

private:
    void onWake() override;
    void tint(Color color);
    void showFullBurn();
};

}  // namespace vant
