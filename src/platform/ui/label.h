#pragma once

#include <memory>
#include <string>

#include "platform/ui/rect.h"
#include "platform/ui/visual.h"

namespace vant {

struct TextLayout;

enum class TextEffect { None, Shadow, Outline };

struct TextStyle {
    /// The height of the font's em, in the units of the rectangle.
    float size = 24;
    bool bold = false;
    /// Where the text sits in the rectangle; one of `anchor`.
    Vec2 alignment = anchor::center;
    bool wraps = true;
    /// Text that would overflow the rectangle is made smaller, down to half its size.
    bool shrinksToFit = false;
    /// Obeys <b>, <i>, <color=red>, <color=#ff8800>, <size=30>, <size=80%> and <br>. Other markup shows as it is.
    bool rich = true;
    bool capitals = false;
    float letterSpacing = 0;  ///< In ems.
    float lineSpacing = 1;
    TextEffect effect = TextEffect::None;

    bool operator==(const TextStyle&) const = default;
};

/// Text, in UTF-8.
class Label : public Visual {
public:
    std::string text;
    TextStyle style;

    /// Shows the translation of the key, and follows the language for as long as nobody sets another text.
    void setKey(std::string key);
    /// The room that the text needs when it may be that wide.
    Vec2 measure(float width = kInfinity) const;

    void paint(ui::Painter& painter, const Rect& bounds) override;

private:
    void retranslate();

    std::string key_;
    std::string translated_;
    mutable std::shared_ptr<const TextLayout> measured_, painted_;
};

}  // namespace vant
