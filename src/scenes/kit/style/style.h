#pragma once

// The look of every menu and the HUD, as a vocabulary for building them. Each word adds a child to `parent` and gives
// back the part that rules hold on to. A `text` is a translation key, which follows the language, or a plain text.
// Inside a row, column or grid things line up by themselves; elsewhere `at` places them.
//
//     const style::Window window = style::window(style::screen("Pause", 50), "Settings", "menu/settings", 720);
//     menu.volume = style::sliderRow(window.body, "menu/volume", 0, 1);
//     style::backButton(style::row(window.body), "menu/back").clicked.add(menu, &Menu::close);
//
//     style::at(style::iconButton(style::safeArea(hud), "Menu", Icon::Menu), anchor::topRight, {-24, -24});

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/kit/style/icons.h"
#include "scenes/kit/style/palette.h"

namespace vant::style {

// Placing. These take an object or any of its components, and give it back.

inline Object& objectOf(Object& object) { return object; }
inline Object& objectOf(Component& component) { return component.object(); }

/// Puts its own point `where`, one of `anchor`, that far from the same point of its parent.
template <class Part>
Part& at(Part& part, Vec2 where, Vec2 offset, Vec2 size) {
    rectOf(objectOf(part)).place(where, offset, size);
    return part;
}
template <class Part>
Part& at(Part& part, Vec2 where, Vec2 offset = {}) {
    return at(part, where, offset, rectOf(objectOf(part)).size);
}
/// In a row or column, a side of zero stretches.
template <class Part>
Part& sized(Part& part, Vec2 size) {
    rectOf(objectOf(part)).size = size;
    return part;
}

// Screens and containers.

/// An object with a screen Canvas.
Object& screen(std::string name, int sortingOrder, Ref<Object> parent = {});
/// An object with a Canvas of `size` units that is `metresWide` in the world, read looking along its forward axis.
Object& worldScreen(Object& parent, std::string name, Vec2 size, float metresWide);
/// Fills the part of the screen that no notch covers.
Object& safeArea(Object& parent);
/// Fills its parent with a colour.
Picture& wash(Object& parent, std::string name, Color color);
/// Fills its parent and is a Panel: while it shows it has the focus and a free pointer, and nothing behind it reacts.
Object& page(Object& parent, std::string name, float dimming = 0);
/// A dark box with a hairline. It fills its parent until it is sized or placed.
Object& card(Object& parent, std::string name);

Object& column(Object& parent, float spacing = kGap, Vec2 alignment = anchor::center);
Object& row(Object& parent, float spacing = kGap, Vec2 alignment = anchor::center);
Object& grid(Object& parent, int columns, float spacing = kGap);
/// Takes up the spare room of a row or column.
Object& spacer(Object& parent);
Object& divider(Object& parent);
/// Add the items to its `content->object()`, a column or a row. It fills its parent or the spare room of a column.
ScrollView& scrollList(Object& parent, std::string name, bool horizontal = false);

struct Window {
    /// The page to show and hide.
    Object& root;
    Panel& panel;
    Label& title;
    /// The row that the title is in, for a close button or a counter.
    Object& header;
    /// A column.
    Object& body;
};
/// A titled card in the middle of a dimmed page. With no height, it is as high as its body needs.
Window window(Object& parent, std::string name, const std::string& title, float width = 640, float height = 0);

// Lettering and pictures. A label is named "Text", and fills its parent or is as high as it needs in a column.

Label& title(Object& parent, const std::string& text);
Label& heading(Object& parent, const std::string& text);
Label& text(Object& parent, const std::string& text, Vec2 alignment = anchor::center);
Label& caption(Object& parent, const std::string& text, Vec2 alignment = anchor::center);
/// Outlined, to be read over the game's picture.
Label& hudText(Object& parent, const std::string& text, float size = kTextSize);
Picture& icon(Object& parent, Icon icon, float size = 32, Color color = kText);
/// Gives the bar whose fill amount shows the progress; its parent is the track, to be placed.
Picture& progressBar(Object& parent, Vec2 size = {0, 10});

// Controls, with their sounds. Each one's object is named after its text unless it is given a name.

enum class Emphasis { Plain, Primary, Danger };

Button& button(Object& parent, const std::string& text, Emphasis emphasis = Emphasis::Plain);
Button& button(Object& parent, const std::string& text, Icon icon, Emphasis emphasis = Emphasis::Plain);
/// Also pressed by Escape and the gamepad's east button.
Button& backButton(Object& parent, const std::string& text);
/// The same as a cross at the end of a window's header.
Button& closeButton(const Window& window);
/// Round and see-through, with the child "Icon". The Picture on its own object takes a white tint.
Button& iconButton(Object& parent, std::string name, Icon icon, float size = kRoundButtonSize);
/// The same for a way back: it sounds like one, and takes Escape and the pad's East button.
Button& iconBackButton(Object& parent, std::string name, Icon icon, float size = kRoundButtonSize);

Slider& sliderRow(Object& parent, const std::string& text, float minimum, float maximum);
Toggle& toggleRow(Object& parent, const std::string& text);
Dropdown& dropdownRow(Object& parent, const std::string& text, std::vector<std::string> options);
TextField& textField(Object& parent, const std::string& placeholder);
/// A row of buttons, also turned by Q, E and the shoulder buttons, each of which shows its own object and hides the
/// others. The first is shown at the start.
Refs<Button> tabs(Object& parent, const std::vector<std::pair<std::string, Ref<Object>>>& pages);

// For the game's own controls: the look of a button with no behaviour, and what else a button has.

/// A Picture on the object itself, and the child "Text".
Object& buttonFace(Object& parent, std::string name, const std::string& text, Emphasis emphasis = Emphasis::Plain);
Object& roundFace(Object& parent, std::string name, Icon icon, float size = kRoundButtonSize);
void addHoverSound(Control& control);
/// Lets a key and a gamepad button press it, and shows them on it.
Shortcut& shortcut(Object& control, std::optional<InputButton> key, std::optional<PadButton> padButton);
/// Only shows the buttons of an action that does the same as the control.
Shortcut& actionHint(Object& control, std::string action);

}  // namespace vant::style
