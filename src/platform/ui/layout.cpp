/*
 * Measures and places the active children of an object in a row, a column or a grid. Measuring and
 * arranging both collect the children with their sizes first and then sum these up with the gaps;
 * arranging goes on to share out the spare room and writes each cell into the anchors of its
 * child. A nested Layout is asked in the same way and measures its own children, so heights are
 * found from the innermost level outwards. No result is kept between calls.
 */
#include "platform/ui/layout.h"

#include "platform/scene/object.h"
#include "platform/ui/label.h"

namespace vant {

namespace {

struct Item {
    UiRect* rect;
    /// Zero where it stretches.
    Vec2 size;
};

Vec2 sizeOf(const Margins& margins) { return {margins.left + margins.right, margins.top + margins.bottom}; }

// Adds a rectangle to a child that has none, so even measuring can change the children. A negative
// size, such as span() leaves for margins, counts as zero and therefore stretches.
std::vector<Item> itemsOf(const Layout& layout, float innerWidth) {
    std::vector<Item> items;
    for (Object* child : layout.object().children()) {
        if (!child->isActiveSelf()) continue;
        UiRect& rect = rectOf(*child);
        Vec2 size = glm::max(rect.size, Vec2(0));
        // Height can depend on width because text wraps, so the child is asked at its own width
        // or, if it stretches across, at the inner width. When the answer is zero too, it
        // stretches like any other.
        if (layout.kind == Layout::Kind::Column && size.y == 0)
            size.y = neededSize(*child, size.x ? size.x : innerWidth).y;
        items.push_back({&rect, size});
    }
    return items;
}

// Rounds the rows up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows. The count must be at least
// 1, or the bounds of the clamp would cross; both callers return early for an empty list.
glm::ivec2 gridShape(const Layout& layout, int count) {
    const int columns = std::clamp(layout.columns, 1, count);
    return {columns, (count + columns - 1) / columns};
}

/// What the items take with the gaps between them, counting nothing for those that stretch.
Vec2 extentOf(const Layout& layout, const std::vector<Item>& items) {
    if (items.empty()) return {};
    if (layout.kind == Layout::Kind::Grid) {
        // Every cell brings a gap with it, so one is taken off again: 3 cells of 10 with a spacing
        // of 2 take 3 * 12 - 2 = 34.
        return Vec2(gridShape(layout, items.size())) * (items[0].size + layout.spacing) - layout.spacing;
    }
    // These index a Vec2, where 0 is x and 1 is y.
    const int along = layout.kind == Layout::Kind::Column, across = 1 - along;
    Vec2 extent(0);
    extent[along] = layout.spacing * float(items.size() - 1);
    for (const Item& item : items) {
        extent[along] += item.size[along];
        extent[across] = std::max(extent[across], item.size[across]);
    }
    return extent;
}

/// Through the anchors alone, so that the child keeps the size that it asked for and may still be nudged.
void put(UiRect& rect, const Rect& cell, Vec2 parentSize) {
    const Vec2 own = glm::max(rect.size, Vec2(0));
    const Vec2 start = cell.origin + own * rect.pivot;
    // The rectangle adds its size to the distance between its anchors, so they stand apart by just
    // what the size lacks. In a parent 200 wide, a cell from 50 to 150 and a child of 40 with a
    // centred pivot get anchors at 0.35 and 0.65: 60 between them plus 40 makes 100.
    rect.anchorMin = start / parentSize;
    rect.anchorMax = (start + cell.size - own) / parentSize;
}

}  // namespace

Vec2 neededSize(const Object& object, float width) {
    if (const Ref<Layout> layout = object.get<Layout>()) return layout->measure(width);
    if (const Ref<Label> label = object.get<Label>()) return label->measure(width);
    return {};
}

Vec2 Layout::measure(float width) const {
    return extentOf(*this, itemsOf(*this, width - sizeOf(padding).x)) + sizeOf(padding);
}

void Layout::arrange(Vec2 size) {
    // The anchors are fractions of this size, so put() would otherwise divide by zero.
    if (size.x <= 0 || size.y <= 0) return;
    const Rect inner{{padding.left, padding.bottom}, size - sizeOf(padding)};
    std::vector<Item> items = itemsOf(*this, inner.size.x);
    if (items.empty()) return;

    const int along = kind == Kind::Column, across = 1 - along;
    if (kind != Kind::Grid) {
        // With 300 inside, a spacing of 10 and widths of 100, 0 and 0, the fixed part is 120 and
        // the two stretching items get 90 each. If the fixed part is too long already, they get
        // nothing.
        const float spare = std::max(inner.size[along] - extentOf(*this, items)[along], 0.0f);
        const auto stretching = std::ranges::count(items, 0, [&](const Item& item) { return item.size[along]; });
        for (Item& item : items) {
            if (item.size[along] == 0) item.size[along] = spare / float(stretching);
            if (item.size[across] == 0) item.size[across] = inner.size[across];
        }
    }

    // Measured again, since the stretching items have a size by now.
    const Vec2 extent = extentOf(*this, items);
    const Vec2 topLeft = inner.origin + (inner.size - extent) * alignment + Vec2(0, extent.y);
    float travelled = 0;
    for (int i = 0; i < int(items.size()); ++i) {
        const Vec2 cell = items[kind == Kind::Grid ? 0 : i].size;
        Vec2 origin = topLeft - Vec2(0, cell.y);
        if (kind == Kind::Grid) {
            const int perRow = gridShape(*this, items.size()).x;
            // With y up, later rows go down: item 4 in 3 columns lands one cell to the right and
            // one below the first.
            origin += Vec2(i % perRow, -(i / perRow)) * (cell + spacing);
        } else {
            origin[along] += kind == Kind::Row ? travelled : -travelled;
            // Across the line each item is aligned by itself, not together with the others.
            origin[across] = inner.origin[across] + (inner.size[across] - cell[across]) * alignment[across];
            travelled += cell[along] + spacing;
        }
        // Takes the whole size rather than the inner one, because anchors refer to the full
        // rectangle, padding included.
        put(*items[i].rect, {origin, cell}, size);
    }
}

}  // namespace vant
