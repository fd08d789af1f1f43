#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

/// Changes an enemy's skin, after every third hit or as a daily reward.
class ChangeSkin : public Component {
public:
    Ref<MeshRenderer> miMaterial;
    MaterialPtr jokerDef, avatar;
    Ref<Object> posavatar;  ///< Where the puff appears.
    Template eVFXs;
    int toques = 0;

    /// Counts a hit.
    void Tocado();
    void UseAvatar();
    void UseJoker();

private:
    void UsingAvatar();
};

}  // namespace vant
