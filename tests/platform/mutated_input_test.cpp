// What comes from outside may be anything. These tests find most under the sanitizers.

#include <stb/stb_image_write.h>

#include "platform/date_time.h"
#include "platform/json.h"
#include "platform/renderer/image.h"
#include "platform/ui/internal/text_layout.h"
#include "support/mutations.h"
#include "support/world_test.h"

namespace vant {
namespace {

using Mutated = WorldTest;

std::string jpegOf(const Image& image) {
    std::string file;
    // The lambda captures nothing because stb wants a plain function pointer; the string travels
    // through the context pointer instead. The writer hands over the file in pieces, so each is
    // appended.
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size_t(count));
    };
    stbi_write_jpg_to_func(append, &file, image.width(), image.height(), 4, image.bytes().data(), 80);
    return file;
}

TEST_F(Mutated, ImagesAreRefusedOrReadWithinTheLimits) {
    Image picture(17, 11);
    for (uint8_t& byte : picture.bytes()) byte = uint8_t(world().random.next());
    for (const std::string& sound : {picture.encodePng(), jpegOf(picture)}) {
        // The untouched file has to decode, or the refusals counted below would say nothing about
        // the mutations.
        ASSERT_TRUE(Image::decode(sound));
        int refused = 0;
        for (const std::string& file : mutationsOf(sound, 1000)) {
            const std::optional<Image> image = Image::decode(file);
            refused += !image;
            if (!image) continue;
            EXPECT_LE(std::max(image->width(), image->height()), Image::kMaxDecodedSide);
        }
        // Guards the test itself: if hardly any file were refused, the mutations would be too mild
        // to prove anything.
        EXPECT_GT(refused, 100);
    }
}

TEST_F(Mutated, TimeRepliesAreRefusedOrGiveATimeThatCanBeStored) {
    for (const std::string sound : {"2030-03-14T16:00:00.25+02:00", "Thu, 14 Mar 2030 4:00:00 PM GMT", "3/14/2030"}) {
        ASSERT_TRUE(parseDateTime(sound)) << sound;
        // The whole reply is mutated, so damage can strike the braces, quotes and key as well as
        // the time.
        for (const std::string& reply : mutationsOf(R"({"datetime":")" + sound + R"("})", 500)) {
            // A reply that no longer parses becomes an empty Json and a value that is no text
            // becomes "", so parseDateTime gets something to judge in every case.
            const Json text = Json::parse(reply).value_or(Json())["datetime"];
            const std::optional<WallTime> time = parseDateTime(text.asString().value_or(""));
            if (!time) continue;
            // The stored format keeps whole seconds, so the .25 of the first sample is dropped
            // before comparing. Floor goes towards the past for times before 1970 too.
            EXPECT_EQ(parseUtc(formatUtc(*time, kUtcFormat), kUtcFormat),
                      std::chrono::floor<std::chrono::seconds>(*time))
                << reply;
        }
    }
}

TEST_F(Mutated, RichTextIsAlwaysLaidOutSomewhereFinite) {
    // The sample crosses its tags, leaves one size open, quotes another as an exponent and mixes
    // in letters of several bytes.
    const std::string sound = "<b>¿Añ<i>o</b> <color=#ff000080>€\n<size=150%>x y</size></color><size=\"1e3\">z<br>";
    for (const std::string& text : mutationsOf(sound, 1000)) {
        const TextLayout layout = ui::layOutText(text, {.shrinksToFit = true}, {60, 40});
        EXPECT_LE(layout.letters.size(), text.size());
        for (const auto& letter : layout.letters) {
            // One sum tests all three values, as a NaN or an infinity survives addition and
            // opposite infinities give NaN.
            ASSERT_TRUE(std::isfinite(letter.position.x + letter.position.y + letter.size)) << text;
        }
    }
}

}  // namespace
}  // namespace vant
