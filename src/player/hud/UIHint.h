#pragma once

#include "platform/scene.h"

namespace vant {

class Picture;
class Label;

/// One control hint of the HUD: an icon and the action that it stands for.
class UIHint : public Component {
public:
    Ref<Label> hintText;
    Ref<Picture> myIcons;
    bool hidingHint = false;

    /// An empty text hides the hint.
    void setHint(const std::string& hintMessage);
    void setHintVisibility(bool visible);

private:
    void show(bool shown);
};

}  // namespace vant
