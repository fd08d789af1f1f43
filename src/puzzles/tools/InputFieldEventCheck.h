#pragma once

#include "platform/scene.h"

namespace vant {

class Label;
class TextField;

/// A tester's aid that logs everything a text field reports.
class InputFieldEventCheck : public Component {
public:
    Ref<TextField> InputFieldComponent;
    Ref<Label> m_TextComponent;

private:
    void onWake() override;
    void onDestroy() override;
    void showCharacterCodes(const std::string& text);
    void logFocus(const char* change) const;
};

}  // namespace vant
