#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/rect.h"

namespace vant {

class Label;

/// One choice out of a list that opens when it is pressed.
class Dropdown : public Control, public Arranger {
public:
    /// Translation keys or plain texts.
    std::vector<std::string> options;
    /// Shows the chosen option. The list opens below its parent.
    Ref<Label> caption;
    Event<int> changed;

    int value() const { return value_; }
    /// Clamps it to the options, and raises `changed` if that is a change.
    void setValue(int index);
    void setValueSilently(int index);

    bool isOpen() const { return bool(list_); }
    void open();
    void close();

    void onClick(const PointerEvent&) override { open(); }
    void onSubmit() override { open(); }

private:
    void arrange(Vec2 size) override;
    void onFrame() override;
    void onDisable() override { close(); }
    void choose(int index);

    int value_ = 0;
    Ref<Object> list_;
};

}  // namespace vant
