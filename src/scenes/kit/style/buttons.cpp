/*
 * Makes the kit's buttons in two halves: a face, which is either a box with text or a disc with a
 * symbol, and the behaviour that makeButton puts on it, with its click and hover sounds. Back
 * buttons differ in their sound and in answering to a fixed key and pad button. Tabs are ordinary
 * buttons in a row whose TabStrip remembers the page on show, and arrows at both ends step through
 * the same strip.
 */
#include "platform/audio.h"
#include "player/ui/PlayUiSound.h"
#include "scenes/kit/style/style.h"

namespace vant::style {

namespace {

constexpr float kButtonTextSize = 20;
constexpr float kSideMargin = 18;
constexpr float kButtonIconSize = 28;
// An icon of 0.54 of the diameter reaches about 0.38 of it from the centre at its corners, which
// stays within the disc's radius of 0.5. On a close button of 56 the icon measures about 30.
constexpr float kRoundIconShare = 0.54f;
constexpr float kCloseButtonSize = 56;
constexpr float kBadgeHeight = 22;
constexpr float kBadgeTextSize = 13;
constexpr float kTabMarkHeight = 3;
constexpr float kTabArrowWidth = 64;

Color faceColor(Emphasis emphasis) {
    if (emphasis == Emphasis::Plain) return kControl;
    return emphasis == Emphasis::Primary ? kAccent : lerp(kDanger, kSurface, 0.35f);
}

Color inkColor(Emphasis emphasis) { return emphasis == Emphasis::Primary ? kOnAccent : kText; }

// The sound is the first click listener, because callers can add theirs only once they have the
// button.
Button& makeButton(Object& face, void (PlayUiSound::*sound)() = &PlayUiSound::BtnClick) {
    Button& button = face.add<Button>();
    addHoverSound(button);
    auto& sounds = face.add<PlayUiSound>();
    sounds.clipOk = "UiClick";
    sounds.clipBack = "UiBack";
    button.clicked.add(sounds, sound);
    return button;
}

// All back buttons take the same key and pad button, which matters when two are on show together.
Button& makeBackButton(Object& face) {
    shortcut(face, Key::Escape, PadButton::East);
    return makeButton(face, &PlayUiSound::BtnBack);
}

/// Shows one of several pages, and marks its tab.
class TabStrip : public Component {
public:
    struct Tab {
        Ref<Object> page, mark;
        Ref<Label> label;
    };
    std::vector<Tab> tabs;

    // The index must lie within the list, since any other value would hide all the pages.
    void show(int index) {
        shown_ = index;
        for (int i = 0; i < int(tabs.size()); ++i) {
            tabs[i].page->setActive(i == index);
            tabs[i].mark->setActive(i == index);
            tabs[i].label->color = i == index ? kAccent : kMutedText;
        }
    }
    // Adding the count keeps the sum from going negative, as % in C++ keeps the sign. With three
    // tabs and the first on show, a step of -1 gives (0 - 1 + 3) % 3 = 2, the last tab. There must
    // be at least one tab, because the count is the divisor.
    void turn(int by) { show((shown_ + by + int(tabs.size())) % int(tabs.size())); }

private:
    int shown_ = 0;
};

void addTabArrow(TabStrip& strip, Icon arrow, Key key, PadButton padButton, int by) {
    Object& face = sized(strip.object().addChild("Turn"), {kTabArrowWidth, 0});
    icon(face, arrow, kButtonIconSize, kMutedText);
    shortcut(face, key, padButton);
    Button& button = makeButton(face);
    button.takesFocus = false;
    button.clicked.add(strip, &TabStrip::turn, by);
}

}  // namespace

Object& buttonFace(Object& parent, std::string name, const std::string& text, Emphasis emphasis) {
    Picture& box = at(wash(parent, std::move(name), faceColor(emphasis)), anchor::center, {}, kButtonSize);
    box.cornerRadius = kCornerRadius;
    box.borderWidth = emphasis == Emphasis::Plain ? 1 : 0;
    box.borderColor = kLine;

    Label& label = heading(box.object(), text);
    label.color = inkColor(emphasis);
    label.style.size = kButtonTextSize;
    rectOf(label.object()).fill({kSideMargin, kSideMargin, 4, 4});
    return box.object();
}

Object& roundFace(Object& parent, std::string name, Icon symbol, float size) {
    // White leaves the colours painted into the disc sprite as they are.
    Picture& disc = at(wash(parent, std::move(name), colors::white), anchor::center, {}, Vec2(size));
    disc.sprite = discSprite();
    disc.cornerRadius = size / 2;
    icon(disc.object(), symbol, size * kRoundIconShare, colors::white);
    return disc.object();
}

void addHoverSound(Control& control) {
    control.reached.add([] { audio::play("UiHover"); });
}

Shortcut& shortcut(Object& control, std::optional<InputButton> key, std::optional<PadButton> padButton) {
    Picture& badge = at(wash(control, "Badge", kText), anchor::bottomRight, {6, -8}, Vec2(kBadgeHeight));
    badge.cornerRadius = kCornerRadius;
    // The label starts blank. The Shortcut receives it together with the badge, so what they show
    // is left to that component.
    Label& hint = caption(badge.object(), "");
    hint.color = kOnAccent;
    // This replaces the whole style, so fields not named here fall back to their defaults,
    // whatever caption() had set.
    hint.style = {.size = kBadgeTextSize, .bold = true, .wraps = false};

    Shortcut& added = control.add<Shortcut>();
    added.key = key;
    added.padButton = padButton;
    added.hint = hint;
    added.badge = badge.object();
    return added;
}

// The hint is tied to a named action, so the key and the pad button stay empty.
Shortcut& actionHint(Object& control, std::string action) {
    Shortcut& added = shortcut(control, {}, {});
    added.action = std::move(action);
    return added;
}

// The text serves as the object's name too, unless the caller renames it.
Button& button(Object& parent, const std::string& text, Emphasis emphasis) {
    return makeButton(buttonFace(parent, text, text, emphasis));
}

Button& button(Object& parent, const std::string& text, Icon symbol, Emphasis emphasis) {
    Object& face = buttonFace(parent, text, text, emphasis);
    at(icon(face, symbol, kButtonIconSize, emphasis == Emphasis::Plain ? kAccent : inkColor(emphasis)), anchor::left,
       {kSideMargin, 0});
    // The label is found by its name and used without a null test, so the face's heading must go
    // on being called "Text".
    Object& label = *face.findChild("Text");
    // The text starts at 2 * 18 + 28 = 64, which leaves the margin of 18 on both sides of the
    // icon.
    rectOf(label).fill({2 * kSideMargin + kButtonIconSize, kSideMargin, 4, 4});
    label.get<Label>()->style.alignment = anchor::left;
    return makeButton(face);
}

Button& backButton(Object& parent, const std::string& text) { return makeBackButton(buttonFace(parent, text, text)); }

Button& closeButton(const Window& window) {
    Button& close = makeBackButton(roundFace(window.header, "Close", Icon::Close, kCloseButtonSize));
    close.takesFocus = false;
    return close;
}

Button& iconButton(Object& parent, std::string name, Icon icon, float size) {
    return makeButton(roundFace(parent, std::move(name), icon, size));
}

Button& iconBackButton(Object& parent, std::string name, Icon icon, float size) {
    return makeBackButton(roundFace(parent, std::move(name), icon, size));
}

// The arrows are added before and after the loop so that they stand at the two ends of the row.
// The pages must not be empty, or the arrows would have nothing to step through.
Refs<Button> tabs(Object& parent, const std::vector<std::pair<std::string, Ref<Object>>>& pages) {
    TabStrip& strip = sized(row(parent, kGap / 2), {0, kRowHeight}).add<TabStrip>();
    Refs<Button> buttons;
    addTabArrow(strip, Icon::Left, Key::Q, PadButton::LeftShoulder, -1);
    for (const auto& [text, shown] : pages) {
        Button& tab = sized(button(strip.object(), text), {0, 0});
        Object& mark = wash(tab.object(), "Mark", kAccent).object();
        rectOf(mark).span(anchor::bottomLeft, anchor::bottomRight, {.top = -kTabMarkHeight});
        // The count is read before this tab is added, so the first tab binds 0 and the second 1,
        // matching their places in strip.tabs.
        tab.clicked.add(strip, &TabStrip::show, int(buttons.size()));
        strip.tabs.push_back({shown, mark, tab.object().getInChildren<Label>()});
        buttons.push_back(tab);
    }
    addTabArrow(strip, Icon::Right, Key::E, PadButton::RightShoulder, 1);
    // This must wait until the tabs are all in the list, as it hides the other pages and colours
    // the labels.
    strip.show(0);
    return buttons;
}

}  // namespace vant::style
