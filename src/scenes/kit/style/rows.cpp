/*
 * Builds the settings rows: a slider, a toggle, a dropdown and a text field. Each starts from
 * addRow, which puts the background picture and the control on one object, then adds a text on the
 * left and the moving parts on the right. Those parts are handed to the control through its
 * fields, so it must receive them here before it can show its state.
 */
#include "platform/audio.h"
#include "scenes/kit/style/style.h"

namespace vant::style {

namespace {

/// Where a row's text ends and its control begins.
constexpr float kSplit = 0.5f;
constexpr float kSideMargin = 18;
constexpr float kTrackHeight = 6;
constexpr float kHandleSize = 26;
constexpr Vec2 kSwitchSize{62, 32};
constexpr float kKnobInset = 4;
constexpr float kArrowSize = 22;

Picture& pill(Object& parent, std::string name, Color color) {
    Picture& picture = wash(parent, std::move(name), color);
    // At 64 the radius is more than half the height of the tallest pill here, the 32-unit switch,
    // so it asks for fully round ends.
    picture.cornerRadius = kRowHeight;
    return picture;
}

/// The whole row is the control, so that it is easy to hit and the focus ring takes in its text.
template <class Kind>
Kind& addRow(Object& parent, const std::string& name) {
    Picture& box = wash(parent, name, lerp(kSurface, kControl, 0.55f));
    box.cornerRadius = kCornerRadius;
    rectOf(box.object()).span(anchor::left, anchor::right).size = {0, kRowHeight};
    Kind& control = box.object().add<Kind>();
    addHoverSound(control);
    return control;
}

Label& addRowText(Object& row, const std::string& key, float until) {
    Label& label = text(row, key, anchor::left);
    rectOf(label.object()).span({0, 0}, {until, 1}, {kSideMargin, kSideMargin});
    return label;
}

Object& addSwitch(Object& row, bool on) {
    Object& track =
        at(pill(row, on ? "On" : "Off", on ? kAccent : kLine), anchor::right, {-kSideMargin, 0}, kSwitchSize).object();
    // The knob is 32 - 2 * 4 = 24 units across, which leaves the same gap of 4 above, below and at
    // its end of the track.
    at(pill(track, "Knob", on ? kOnAccent : kMutedText), on ? anchor::right : anchor::left,
       {on ? -kKnobInset : kKnobInset, 0}, Vec2(kSwitchSize.y - 2 * kKnobInset));
    return track;
}

}  // namespace

Slider& sliderRow(Object& parent, const std::string& text, float minimum, float maximum) {
    Slider& slider = addRow<Slider>(parent, text);
    addRowText(slider.object(), text, kSplit);

    Object& track = pill(slider.object(), "Track", kLine).object();
    // Half a handle, 13 units, stays free at both ends, so the handle keeps inside the row's right
    // half at either extreme: 13 on the left, 18 + 13 = 31 on the right. Both anchors lie at
    // mid-height, so the insets of -3 open that line into a track 6 units high.
    slider.track =
        rectOf(track).span({kSplit, 0.5f}, anchor::right,
                           {kHandleSize / 2, kSideMargin + kHandleSize / 2, -kTrackHeight / 2, -kTrackHeight / 2});
    slider.fill = rectOf(pill(track, "Fill", kAccent).object());
    slider.handle = rectOf(pill(track, "Handle", kText).object()).place(anchor::center, {}, Vec2(kHandleSize));
    slider.setRange(minimum, maximum);
    return slider;
}

Toggle& toggleRow(Object& parent, const std::string& text) {
    constexpr float kTextShare = 0.82f;
    Toggle& toggle = addRow<Toggle>(parent, text);
    addRowText(toggle.object(), text, kTextShare);
    // Both states are complete switches on the same spot, and the toggle is given one for each.
    toggle.onLook = addSwitch(toggle.object(), true);
    toggle.offLook = addSwitch(toggle.object(), false);
    toggle.operated.add([] { audio::play("UiClick"); });
    return toggle;
}

Dropdown& dropdownRow(Object& parent, const std::string& text, std::vector<std::string> options) {
    Dropdown& dropdown = addRow<Dropdown>(parent, text);
    addRowText(dropdown.object(), text, kSplit);
    Object& box = card(dropdown.object(), "Choice");
    rectOf(box).span({kSplit, 0}, {1, 1}, {0, kGap, kGap * 0.75f, kGap * 0.75f});
    at(icon(box, Icon::Down, kArrowSize, kAccent), anchor::right, {-kGap, 0});
    // Ending at 90% less the margin of 18 keeps the caption off the arrow, which takes the last 34
    // units, in a box at least 160 wide.
    dropdown.caption = addRowText(box, "", 0.9f);
    dropdown.options = std::move(options);
    return dropdown;
}

TextField& textField(Object& parent, const std::string& placeholder) {
    TextField& field = addRow<TextField>(parent, placeholder);
    // This is the row's own background, which addRow put on the same object as the control, so it
    // is there to be found.
    Picture& box = *field.object().get<Picture>();
    box.color = kBackdrop;
    box.borderWidth = 1;
    box.borderColor = kLine;
    field.display = addRowText(field.object(), "", 1);
    Label& prompt = addRowText(field.object(), placeholder, 1);
    prompt.color = kMutedText;
    field.placeholder = prompt.object();
    return field;
}

}  // namespace vant::style
