/*
 * Builds the labels and small pictures that menus and the HUD are put together from. Each
 * lettering function only picks a colour and a text style; addLabel creates the child and hands
 * back its Label, so a caller can still change the style afterwards. The pictures start as washes,
 * which fill their parent until they are placed.
 */
#include "scenes/kit/style/style.h"

namespace vant::style {

namespace {

Label& addLabel(Object& parent, const std::string& text, Color color, const TextStyle& look) {
    Label& label = parent.addChild("Text").add<Label>();
    label.color = color;
    label.style = look;
    label.style.shrinksToFit = true;
    // An empty text sets no key, which leaves the label for other code to fill.
    if (!text.empty()) label.setKey(text);
    return label;
}

}  // namespace

Label& title(Object& parent, const std::string& text) {
    return addLabel(
        parent, text, kText,
        {.size = kTitleSize, .bold = true, .capitals = true, .letterSpacing = 0.14f, .effect = TextEffect::Shadow});
}

Label& heading(Object& parent, const std::string& text) {
    return addLabel(parent, text, kText,
                    {.size = kHeadingSize, .bold = true, .capitals = true, .letterSpacing = 0.08f});
}

Label& text(Object& parent, const std::string& text, Vec2 alignment) {
    return addLabel(parent, text, kText, {.size = kTextSize, .alignment = alignment, .lineSpacing = 1.1f});
}

Label& caption(Object& parent, const std::string& text, Vec2 alignment) {
    return addLabel(parent, text, kMutedText, {.size = kCaptionSize, .alignment = alignment});
}

Label& hudText(Object& parent, const std::string& text, float size) {
    return addLabel(parent, text, colors::white, {.size = size, .effect = TextEffect::Outline});
}

Picture& icon(Object& parent, Icon icon, float size, Color color) {
    Picture& picture = at(wash(parent, "Icon", color), anchor::center, {}, Vec2(size));
    picture.sprite = spriteOf(icon);
    return picture;
}

Picture& progressBar(Object& parent, Vec2 size) {
    Picture& track = wash(parent, "Progress", kLine);
    rectOf(track.object())
        .span(size.x > 0 ? anchor::center : anchor::left, size.x > 0 ? anchor::center : anchor::right)
        .size = size;
    Picture& bar = wash(track.object(), "Bar", kAccent);
    track.cornerRadius = bar.cornerRadius = kCornerRadius;
    bar.setFillAmount(0);
    return bar;
}

}  // namespace vant::style
