#pragma once

#include "platform/scene.h"

namespace vant {

class BoxCollider;
class ManagerHud;
class Picture;

/// An item that gets an icon on the HUD while the player is near.
class itemHud : public Component {
public:
    Ref<BoxCollider> Collider;  ///< What the line of sight has to hit.
    Ref<Picture> icon;
};

/// A volume around the player that switches on the icons of the items inside it.
class AddItemHud : public Component {
public:
    bool podemosHint = false;  ///< Icons may be switched on.
    int getHint = 0;
    Ref<ManagerHud> miManager;

    /// Allows or forbids icons; with the option off they stay forbidden.
    void ManualActivando(bool activar);

private:
    void onFirstFrame() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void switchIcon(const Object& item, bool on);
};

}  // namespace vant
