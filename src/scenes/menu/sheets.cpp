/*
 * Supplies the building blocks of the menu pages: sheets at the side or bottom, their header, wide
 * entries and exhibit tiles. A sheet begins as a hidden page carrying its fade, effects and camera
 * view; then come the shade and a column for the content. Headers and entries go into that column,
 * and clicks on a header's back button or on a tile go to the shared MenuPages. Tiles also hook
 * into the opening of the page they stand in, so the sheet has to come first.
 */
#include "platform/renderer/camera.h"
#include "player/ui/UIEffects.h"
#include "scenes/menu/menu_parts.h"

namespace vant {

using namespace style;

namespace {

constexpr float kSideMargin = 56, kEndMargin = 28;
constexpr Color kShade = kBackdrop.withAlpha(0.84f);
/// How far the shade behind a sheet takes to thin out into the lobby.
constexpr float kShadeFalloff = 200;
constexpr float kHeaderTitleSize = 36;
constexpr float kEntryHeight = 104, kEntryIconSize = 44, kEntryInset = 22;
constexpr float kTileInset = 8, kTileLabelHeight = 48;

Object& addHiddenPage(const Menu& menu, std::string name, Ref<Object> view) {
    Object& root = page(menu.screen, std::move(name));
    root.add<FadeGroup>();
    root.add<UIEffects>();
    root.add<MenuPage>().view = view;
    root.setActive(false);
    return root;
}

// Only for roots from addHiddenPage, since both components are dereferenced without a test.
Sheet sheetOf(Object& root, Object& body) { return {*root.get<MenuPage>(), *root.get<UIEffects>(), body}; }

}  // namespace

Sheet addSideSheet(const Menu& menu, std::string name, Ref<Object> view, float width) {
    Object& root = addHiddenPage(menu, std::move(name), view);
    // With a width of 560 the full shade ends at 56 + 560 - 50 = 566 and the falloff runs on to
    // 766. The column reaches 616, so its last 50 units lie over the start of the falloff.
    const float edge = kSideMargin + width - kShadeFalloff / 4;
    // Both anchors are on the left edge, so the span has no width of its own; the negative inset
    // pushes its right side out to the edge.
    rectOf(wash(root, "Shade", kShade).object()).span(anchor::bottomLeft, anchor::topLeft, {.right = -edge});
    Picture& falloff = wash(root, "Falloff", kShade);
    falloff.gradientTo = kShade.withAlpha(0);
    falloff.gradientRunsAcross = true;
    rectOf(falloff.object()).span(anchor::bottomLeft, anchor::topLeft, {edge, -edge - kShadeFalloff});

    Object& body = column(safeArea(root));
    rectOf(body).span(anchor::bottomLeft, anchor::topLeft, {kSideMargin, -kSideMargin - width, kEndMargin, kEndMargin});
    return sheetOf(root, body);
}

Sheet addBottomSheet(const Menu& menu, std::string name, Ref<Object> view, float height) {
    Object& root = addHiddenPage(menu, std::move(name), view);
    const float edge = kEndMargin + height - kRowHeight / 2;
    rectOf(wash(root, "Shade", kShade).object()).span(anchor::bottomLeft, anchor::bottomRight, {.top = -edge});
    // The colours are the reverse of the side sheet's: this gradient runs downwards, from clear at
    // the top to the full shade where it meets the solid part.
    Picture& falloff = wash(root, "Falloff", kShade.withAlpha(0));
    falloff.gradientTo = kShade;
    rectOf(falloff.object())
        .span(anchor::bottomLeft, anchor::bottomRight, {.top = -edge - kShadeFalloff / 3, .bottom = edge});

    Object& body = column(safeArea(root));
    rectOf(body).span(anchor::bottomLeft, anchor::bottomRight,
                      {kSideMargin, kSideMargin, -kEndMargin - height, kEndMargin});
    return sheetOf(root, body);
}

Object& addHeader(const Menu& menu, const Sheet& sheet, const std::string& text) {
    Object& header = sized(row(sheet.body, 2 * kGap), {0, kRowHeight + kGap});
    Button& back = iconBackButton(header, "Back", Icon::Left, kRowHeight);
    back.takesFocus = false;
    back.clicked.add(menu.pages, &MenuPages::showHome);

    Label& label = title(header, text);
    label.style.size = kHeaderTitleSize;
    label.style.alignment = anchor::left;
    label.style.wraps = false;
    return header;
}

Entry addEntry(Object& parent, std::string name, Icon symbol, const std::string& text, const std::string& summary) {
    // The icon fills 22 to 66 and the text starts at 88, which leaves the same 22 on both sides of
    // the icon. The title gets the upper 42 percent of the height, the summary the rest.
    constexpr float kTextInset = 2 * kEntryInset + kEntryIconSize, kTitleShare = 0.42f;
    Button& entry = sized(named(button(parent, text), std::move(name)), {0, kEntryHeight});
    Label& label = *entry.object().getInChildren<Label>();
    label.style.alignment = anchor::bottomLeft;
    label.style.size = kTextSize;
    rectOf(label.object()).span({0, 1 - kTitleShare}, anchor::topRight, {kTextInset, kEntryInset});

    at(icon(entry.object(), symbol, kEntryIconSize, kAccent), anchor::left, {kEntryInset, 0});
    Label& words = caption(entry.object(), summary, anchor::topLeft);
    rectOf(words.object()).span(anchor::bottomLeft, {1, 1 - kTitleShare}, {kTextInset, kEntryInset, 4, 4});
    return {entry, words};
}

Button& addTile(const Menu& menu, Object& parent, const std::string& text, const Exhibit& exhibit, Vec2 size) {
    Button& tile = sized(button(parent, text), size);
    tile.clicked.add(menu.pages, &MenuPages::lookAt, exhibit.view);
    // The parent must already stand inside a MenuPage, or there is nothing to hook into. The
    // portrait is rendered when the page opens, not continuously.
    parent.getInParents<MenuPage>()->opened.add(exhibit.portraitCamera, &Camera::renderNow);
    Picture& frame = *tile.object().get<Picture>();
    frame.sprite = cardSprite();
    frame.keepsAspect = false;
    frame.color = colors::white;

    Label& label = *tile.object().getInChildren<Label>();
    // Replaces the whole style, so whatever is not named here falls back to its default.
    label.style = {.size = kCaptionSize, .bold = true, .shrinksToFit = true};
    rectOf(label.object())
        .span(anchor::bottomLeft, anchor::bottomRight, {kTileInset, kTileInset, -kTileLabelHeight, kTileInset / 2});

    Picture& image = wash(tile.object(), "Picture", colors::white);
    image.sprite = exhibit.portraitCamera->target;
    // The picture starts 52 above the bottom, just over the label, which spans 4 to 48. A tile of
    // 152 by 184 leaves it 136 by 124.
    rectOf(image.object()).fill({kTileInset, kTileInset, kTileInset, kTileLabelHeight + kTileInset / 2});
    return tile;
}

}  // namespace vant
