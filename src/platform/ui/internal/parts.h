#pragma once

// The pieces of what the toolkit builds by itself, in the theme's look.

#include "platform/ui.h"

namespace vant::ui {

/// A screen canvas in front of the game's own, which is one Panel.
Object& createPopup(std::string name, int sortingOrder);
/// Hides it at once and destroys it.
void dismissPopup(Ref<Object> popup);

Picture& addBox(Object& object, Color color);
Label& addCaption(Object& parent, std::string text, float size, Color color);
/// A size of zero is left to the parent's Layout.
Button& addButton(Object& parent, const std::string& caption, Vec2 size, bool emphasised = false);

}  // namespace vant::ui
