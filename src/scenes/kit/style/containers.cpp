/*
 * Provides the nested boxes that the screens are made of, from whole canvases down to dividers. A
 * call typically adds a child to the parent it is given and returns it, so layouts are written
 * from the outside in. Coloured boxes build on wash and the arranging ones on addLayout, while
 * window combines both into a dimmed page with a framed column, a header and a body for the caller
 * to fill.
 */
#include "platform/audio.h"
#include "scenes/kit/style/style.h"

namespace vant::style {

namespace {

constexpr float kWindowDimming = 0.78f;
constexpr float kAccentBarWidth = 5;
constexpr float kHeaderHeight = 56;
constexpr float kScrollBarWidth = 4;
/// Keeps a focus ring inside what a list shows.
constexpr float kListMargin = 8;

// It runs for each screen, yet the click sound does not pile up: assigning the whole theme also
// replaces its list of listeners before the one sound is added.
void applyTheme() {
    uiTheme() = {kAccent, kOnAccent, kSurface, kControl, kText, kCornerRadius, {}};
    uiTheme().pressed.add([] { audio::play("UiClick"); });
}

Layout& addLayout(Object& object, Layout::Kind kind, float spacing, Vec2 alignment = anchor::center) {
    Layout& layout = object.add<Layout>();
    layout.kind = kind;
    layout.spacing = spacing;
    layout.alignment = alignment;
    return layout;
}

}  // namespace

Object& screen(std::string name, int sortingOrder, Ref<Object> parent) {
    applyTheme();
    // Without a parent the canvas becomes an object of its own in the scene.
    Object& root = parent ? parent->addChild(std::move(name)) : createObject(std::move(name));
    root.add<Canvas>().sortingOrder = sortingOrder;
    return root;
}

Object& worldScreen(Object& parent, std::string name, Vec2 size, float metresWide) {
    Object& root = parent.addChild(std::move(name));
    root.setLayer(parent.layer());
    // One scale for all axes keeps the proportions. A canvas 800 units wide that should measure
    // 1.6 metres gets 1.6 / 800 = 0.002. The scale is local, so a scaled parent changes the
    // result, and the width must not be zero.
    root.setLocalScale(Vec3(metresWide / size.x));
    root.add<Canvas>(size);
    return root;
}

Object& safeArea(Object& parent) { return parent.addChild("SafeArea").add<SafeAreaFit>().object(); }

Picture& wash(Object& parent, std::string name, Color color) {
    Picture& picture = parent.addChild(std::move(name)).add<Picture>();
    picture.color = color;
    return picture;
}

Object& page(Object& parent, std::string name, float dimming) {
    // The dimming is the backdrop's alpha: the 0.78 of a window lets 22 percent of what lies
    // behind show through.
    Object& root = wash(parent, std::move(name), kBackdrop.withAlpha(dimming)).object();
    root.add<Panel>();
    return root;
}

Object& card(Object& parent, std::string name) {
    Picture& box = wash(parent, std::move(name), kSurface);
    box.cornerRadius = kCornerRadius;
    box.borderWidth = 1;
    box.borderColor = kLine;
    return box.object();
}

Object& column(Object& parent, float spacing, Vec2 alignment) {
    return addLayout(parent.addChild("Column"), Layout::Kind::Column, spacing, alignment).object();
}

Object& row(Object& parent, float spacing, Vec2 alignment) {
    return addLayout(parent.addChild("Row"), Layout::Kind::Row, spacing, alignment).object();
}

Object& grid(Object& parent, int columns, float spacing) {
    Layout& layout = addLayout(parent.addChild("Grid"), Layout::Kind::Grid, spacing);
    layout.columns = columns;
    return layout.object();
}

Object& spacer(Object& parent) { return parent.addChild("Spacer"); }

Object& divider(Object& parent) {
    Object& line = wash(parent, "Divider", kLine).object();
    // The span takes its width from the parent, so the size adds nothing to it and only sets a
    // height of 1.
    rectOf(line).span(anchor::left, anchor::right).size = {0, 1};
    return line;
}

ScrollView& scrollList(Object& parent, std::string name, bool horizontal) {
    ScrollView& view = parent.addChild(std::move(name)).add<ScrollView>();
    view.horizontal = horizontal;
    Object& content = horizontal ? row(view.object()) : column(view.object());
    // The right and bottom sides get 8 + 4 = 12, so the content stays clear of the scroll bar
    // whichever way the list runs.
    content.get<Layout>()->padding = {kListMargin, kListMargin + kScrollBarWidth, kListMargin,
                                      kListMargin + kScrollBarWidth};
    view.content = rectOf(content);

    Picture& thumb = wash(view.object(), "Thumb", kMutedText);
    thumb.cornerRadius = kScrollBarWidth;
    // The thumb lies along the bottom edge or the right edge, and the negative inset gives it its
    // thickness towards the inside.
    view.thumb = horizontal
                     ? rectOf(thumb.object()).span(anchor::bottomLeft, anchor::bottomRight, {.top = -kScrollBarWidth})
                     : rectOf(thumb.object()).span(anchor::bottomRight, anchor::topRight, {.left = -kScrollBarWidth});
    return view;
}

Window window(Object& parent, std::string name, const std::string& title, float width, float height) {
    Object& root = page(parent, std::move(name), kWindowDimming);
    // The column around the frame keeps it centred in the safe area. A height of zero leaves the
    // frame to follow its content.
    Object& frame = sized(card(column(safeArea(root)), "Frame"), {width, height});
    addLayout(frame, Layout::Kind::Column, kGap).padding = {kPadding, kPadding, kPadding - kGap, kPadding};

    Object& header = sized(row(frame), {0, kHeaderHeight});
    header.name = "Header";
    sized(wash(header, "Mark", kAccent), {kAccentBarWidth, kHeadingSize});
    Label& label = heading(header, title);
    label.style.alignment = anchor::left;
    divider(frame);

    // A window of a set height gives its body all the room that is left.
    Object& body = column(height > 0 ? spacer(frame) : frame, kGap, anchor::top);
    body.name = "Body";
    body.get<Layout>()->padding.top = kGap / 2;
    // The root also carries the dimming, so switching it off hides the whole window. The values
    // must keep the order of Window's fields.
    return {root, *root.get<Panel>(), label, header, body};
}

}  // namespace vant::style
