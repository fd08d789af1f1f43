/*
 * Assembles the popups, boxes, captions and buttons of the toolkit's own interfaces from ordinary
 * components, coloured by the theme or by the caller. addButton is made from addBox and
 * addCaption, so a change to either reaches every button.
 */
#include "platform/ui/internal/parts.h"

#include "platform/scene.h"

namespace vant::ui {

Object& createPopup(std::string name, int sortingOrder) {
    Object& popup = createObject(std::move(name));
    popup.add<Canvas>().sortingOrder = sortingOrder;
    popup.add<Panel>();
    return popup;
}

// Deactivating first hides the popup at once, whenever the destruction takes effect.
void dismissPopup(Ref<Object> popup) {
    if (popup) popup->setActive(false);
    destroy(popup);
}

Picture& addBox(Object& object, Color color) {
    Picture& box = object.add<Picture>();
    box.color = color;
    box.cornerRadius = uiTheme().cornerRadius;
    box.blocksPointer = true;
    return box;
}

Label& addCaption(Object& parent, std::string text, float size, Color color) {
    constexpr float kSideMargin = 10;
    Object& object = parent.addChild("Caption");
    rectOf(object).fill({.left = kSideMargin, .right = kSideMargin});
    Label& label = object.add<Label>();
    label.text = std::move(text);
    label.color = color;
    // With rich off, parseText looks for no tags, so typed text such as "<b>" appears as it is.
    label.style = {.size = size, .wraps = false, .shrinksToFit = true, .rich = false};
    return label;
}

Button& addButton(Object& parent, const std::string& caption, Vec2 size, bool emphasised) {
    constexpr float kCaptionSize = 24;
    const UiTheme& theme = uiTheme();
    Object& object = parent.addChild(caption);
    rectOf(object).size = size;
    addBox(object, emphasised ? theme.accent : theme.control);
    addCaption(object, caption, kCaptionSize, emphasised ? theme.onAccent : theme.text);
    Button& button = object.add<Button>();
    // The theme is looked up at each click, not captured, so the sound or other response comes
    // from the theme in force then.
    button.clicked.add([] { uiTheme().pressed(); });
    return button;
}

}  // namespace vant::ui
