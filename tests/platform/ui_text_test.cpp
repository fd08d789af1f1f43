/*
 * Checks how marked-up text becomes placed letters and how labels follow the language. The layout
 * tests call the parser and the layout directly and turn the result back into a string, so that
 * line breaks and dropped tags can be compared at a glance. The label tests go through the world
 * and its scenes instead.
 */
#include "platform/device.h"
#include "platform/localization.h"
#include "platform/scene_loading.h"
#include "platform/ui/internal/text_layout.h"
#include "platform/ui/utf8.h"
#include "support/world_test.h"

namespace vant {
namespace {

using UiTextTest = WorldTest;

/// The letters, with a bar where a new line starts.
std::string linesOf(const TextLayout& layout) {
    // Built from whole characters and encoded once at the end, so that a letter of several bytes
    // counts as one.
    std::u32string shown;
    for (size_t i = 0; i < layout.letters.size(); ++i) {
        // A change of height between neighbours marks a new line, so several breaks in a row would
        // show as a single bar.
        if (i > 0 && layout.letters[i].position.y != layout.letters[i - 1].position.y) shown += U'|';
        shown += layout.letters[i].code;
    }
    return ui::encodeUtf8(shown);
}

TEST_F(UiTextTest, MalformedMarkupAndBytesShowAsText) {
    // Known tags work even when they overlap, stay open or close nothing, while a tag with a bad
    // value stays as text. A byte that is not valid UTF-8 becomes one replacement mark, so the two
    // bytes of the cut-off last character give two.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a<i>b</b>c</i>", "abc"},
        {"</color></size></b>a<color=red>b", "ab"},
        {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
        {"<color=mauve>a<size=-3>b<size=nan><>", "<color=mauve>a<size=-3>b<size=nan><>"},
        {"a<br>b\r\nc<color=#12", "a|b|c<color=#12"},
        {"¿ñ\xff€\xe2\x82", "¿ñ\uFFFD€\uFFFD\uFFFD"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(linesOf(ui::layOutText(text, {}, {})), shown);
    EXPECT_EQ(linesOf(ui::layOutText("<b>añ", {.rich = false, .capitals = true}, {})), "<B>AÑ");
}

TEST_F(UiTextTest, TagsNest) {
    const auto letters =
        ui::parseText("<color=green>a<color=#ff000080><size=50%><b>b</b></size></color>c</color>d", {});
    ASSERT_EQ(letters.size(), 4u);
    // The last two digits of the colour are its alpha: 80 in hexadecimal is 128 of 255.
    EXPECT_EQ(letters[1].color, Color::hex(0xff0000, 128 / 255.0f));
    // Half of the default size of 24. Once the tags close, the next letter is back at 24, green
    // and not bold.
    EXPECT_TRUE(letters[1].bold && letters[1].size == 12);
    EXPECT_TRUE(letters[2].color == colors::green && !letters[2].bold && letters[2].size == 24);
    // Outside all tags a letter has no colour of its own, which differs from having a default one.
    EXPECT_FALSE(letters[3].color);
}

TEST_F(UiTextTest, PairsAreKerned) {
    const auto width = [](const char* text) { return ui::layOutText(text, {}, {}).extent.x; };
    EXPECT_LT(width("To"), width("T") + width("o") - 1);
    EXPECT_NEAR(width("HH"), 2 * width("H"), 0.01f);
    // The second letter itself must move closer. A text that merely reported a smaller extent
    // would pass the first check but not this one.
    EXPECT_NEAR(ui::layOutText("To", {}, {}).letters[1].position.x - ui::layOutText("To", {}, {}).letters[0].position.x,
                width("To") - width("o"), 0.01f);
}

TEST_F(UiTextTest, TextWrapsAtSpacesOrShrinksToItsBox) {
    const float width = ui::layOutText("one two", {}, {}).extent.x;
    // The box is exactly as wide as "one two", so the third word has to wrap, and the space at the
    // break is not shown.
    EXPECT_EQ(linesOf(ui::layOutText("one two one\nx", {}, {width, 0})), "one two|one|x");
    // No letter fits a width of 1, so each gets a line to itself instead of being dropped.
    EXPECT_EQ(linesOf(ui::layOutText("abc", {}, {1, 0})), "a|b|c");

    const TextLayout shrunk =
        ui::layOutText("one two one", {.alignment = anchor::left, .shrinksToFit = true}, {width, 30});
    EXPECT_EQ(linesOf(shrunk), "one two one");
    EXPECT_LE(shrunk.extent.x, width);
    EXPECT_EQ(shrunk.letters[0].position.x, 0);
    EXPECT_NEAR(ui::layOutText("one two", {.alignment = anchor::right}, {500, 0}).letters[0].position.x, 500 - width,
                0.01f);
}

TEST_F(UiTextTest, ALabelFollowsTheLanguageUntilItIsGivenAnotherText) {
    // Leaves the language at English, which the labels below rely on when they get their key.
    const auto inBoth = [](const std::string& key) {
        setLanguage("Spanish");
        const std::string spanish = translate(key);
        setLanguage("English");
        return std::pair(translate(key), spanish);
    };
    const std::vector<std::string> keys = translationKeys("English");
    // A key that reads the same in both languages could not show whether the label followed the
    // change.
    const auto key = std::ranges::find_if(keys, [&](auto& each) { return inBoth(each).first != inBoth(each).second; });
    ASSERT_NE(key, keys.end());
    const std::string spanish = inBoth(*key).second;

    Label &following = createObject("A").add<Label>(), &replaced = createObject("B").add<Label>();
    following.setKey(*key);
    replaced.setKey(*key);
    // Setting the text directly after the key cuts the label off from its translation.
    replaced.text = "12";
    setLanguage("Spanish");
    EXPECT_EQ(following.text, spanish);
    EXPECT_EQ(replaced.text, "12");
}

TEST_F(UiTextTest, TheLabelsOfPastScenesLeaveNothingBehind) {
    registerScene({"Signs", [] {
                       for (int i = 0; i < 200; ++i) createObject("Sign").add<Label>().setKey("exit");
                   }});
    const auto memoryAfterLoads = [&](int count) {
        for (; count > 0; --count) {
            loadScene("Signs");
            stepFrames();
        }
        return device::allocatedMemory();
    };
    // The first loads may fill caches that are kept, so the measure starts after three. The next
    // 50 make 10,000 labels, and the limit leaves less than 10 bytes for each.
    const int64_t settled = memoryAfterLoads(3);
    EXPECT_LT(memoryAfterLoads(50) - settled, 100'000);
}

}  // namespace
}  // namespace vant
