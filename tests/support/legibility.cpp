/*
 * Finds texts that a player could not read well, using the same layout and placement that the
 * interface works with. Both public functions collect nodes from canvases and hand them to one
 * shared check, with a filter that says which nodes count. That check measures the letters of each
 * text and compares them with the box, the safe area and the texts before it.
 */
#include "support/legibility.h"

#include <gmock/gmock.h>

#include "platform/device.h"
#include "platform/ui.h"
#include "platform/ui/internal/node.h"
#include "platform/ui/internal/text_layout.h"

namespace vant {
namespace {

struct Lettering {
    std::string text;
    Bounds ink;
};

/// Where on the screen a label's letters lie. It fails the test if they do not fit, or had to shrink much to do so.
Lettering inkOf(const Label& label, const ui::Placement& placement) {
    // A label styled at size 20 may shrink to 15 but no further.
    constexpr float kLeastShare = 0.75f;
    const Rect box = placement.bounds;
    const TextLayout layout = ui::layOutText(label.text, label.style, box.size);
    EXPECT_LE(layout.extent.x, box.size.x + 1) << label.text;
    EXPECT_LE(layout.extent.y, box.size.y + 1) << label.text;
    // The text must not be empty, or there would be no first letter to measure. The caller skips
    // empty ones.
    EXPECT_GE(layout.letters.front().size, label.style.size * kLeastShare) << label.text;
    // Alignment shares out the spare room: text 60 wide in a box of 100 starts 20 in when the
    // alignment is 0.5.
    const Vec2 corner = box.origin + (box.size - layout.extent) * label.style.alignment;
    // The area is drawn in by one unit on each side, so that texts which merely touch do not
    // overlap. The depth from 0 to 1 is the same for all, which leaves the overlap to x and y.
    return {label.text,
            {Vec3(placement.onSheet(corner + 1.0f), 0), Vec3(placement.onSheet(corner + layout.extent - 1.0f), 1)}};
}

/// The texts among those nodes that are seen and that `belongs` picks, checked one by one and against each other.
void expectReadable(const ui::Nodes& nodes, const std::function<bool(const ui::Node&)>& belongs) {
    const Rect safe = device::safeArea();
    std::vector<Lettering> earlier;
    for (const ui::Node& node : nodes) {
        const Label* label = ui::running<Label>(*node.object);
        if (!label || label->text.empty() || !belongs(node) || !node.isSeen()) continue;
        // The whole text has to look like a key, as "menu/start" does. One with a space in it
        // passes.
        EXPECT_THAT(label->text, testing::Not(testing::MatchesRegex("[A-Za-z]+/[A-Za-z0-9/]+"))) << "untranslated";
        const Lettering own = inkOf(*label, node.placement);
        // A clipped text may be scrolled out of the safe area, but it still must not run into
        // another.
        const bool scrolls = node.clip.has_value();
        EXPECT_TRUE(scrolls || (safe.contains(Vec2(own.ink.min)) && safe.contains(Vec2(own.ink.max)))) << own.text;
        // Comparing only with earlier texts visits each pair once.
        for (const Lettering& other : earlier) {
            EXPECT_FALSE(own.ink.overlaps(other.ink)) << own.text << " runs into " << other.text;
        }
        earlier.push_back(own);
    }
    // Without this, a filter or screen that yields no text at all would pass.
    EXPECT_FALSE(earlier.empty());
}

}  // namespace

// The panel must lie under a canvas. All nodes of that canvas are collected, and the filter then
// keeps those of this very panel.
void expectReadable(const Panel& panel) {
    ui::Nodes nodes;
    ui::appendNodes(*panel.object().getInParents<Canvas>(), nodes);
    expectReadable(nodes, [&panel](const ui::Node& node) { return node.panel == &panel; });
}

void expectScreenReadable() {
    Refs<Canvas> canvases = findComponents<Canvas>();
    // Canvases that stand in the world or are not running are left out.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return canvas->isInWorld() || !canvas->isRunning(); });
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->sortingOrder; });
    ui::Nodes nodes;
    for (const Ref<Canvas>& canvas : canvases) ui::appendNodes(*canvas, nodes);
    expectReadable(nodes, [](const ui::Node&) { return true; });
}

}  // namespace vant
