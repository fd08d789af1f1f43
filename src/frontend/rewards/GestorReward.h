#pragma once

#include "platform/scene.h"

namespace vant {

class ChangeSkin;

/// Brings the daily rewards that the player owns into a level. What a level does not set is left out.
class GestorReward : public Component {
public:
    Ref<Object> figHunter, figDorn, figCleaner;
    Ref<ChangeSkin> mSkin;
    Ref<Object> superW;                  ///< The finished weapon.
    Ref<Object> parte1, parte2, parte3;  ///< The parts that it makes needless.
    /// The stored values of rewards 0 to 5.
    int invisible = 0, decorado = 0, joker = 0, mision = 0, weapon = 0, noads = 0;

private:
    void onFirstFrame() override;
    void DelayWeapon();
};

}  // namespace vant
