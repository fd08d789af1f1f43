/*
 * Has painted light maps packed into pages and reads their texels back through the place each room
 * was given. The maps go in as one list per room with a texture per lighting; the pages come out
 * per lighting first, and a room's single place serves all its lightings. Since a texel's colour
 * encodes its origin, a wrong offset, page or lighting shows up as a wrong colour.
 */
#include "levels/light_map_pages.h"

#include <gmock/gmock.h>

namespace vant::levels {
namespace {

/// Tells each room, lighting and texel apart from the others nearby.
Color texelColor(int room, int lighting, int x, int y) {
    // Room and lighting share the top byte, so up to 16 of each stay distinct: room 4, lighting 1,
    // texel (7, 2) gives 0x410702. Coordinates repeat after 256 texels, so 550 is stored as 38.
    return Color::hex(uint32_t((room * 16 + lighting) << 16 | (x & 255) << 8 | (y & 255)));
}

TexturePtr mapOf(int room, int lighting, glm::ivec2 size) {
    Image image(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) image.setPixel(x, y, texelColor(room, lighting, x, y));
    }
    return makeTexture(std::move(image), kPlainPicture);
}

std::vector<std::vector<TexturePtr>> mapsOf(std::span<const glm::ivec2> sizes, int lightings) {
    std::vector<std::vector<TexturePtr>> maps;
    for (int room = 0; room < int(sizes.size()); ++room) {
        auto& each = maps.emplace_back();
        for (int lighting = 0; lighting < lightings; ++lighting) each.push_back(mapOf(room, lighting, sizes[room]));
    }
    return maps;
}

/// The page's texel under a room's light-map coordinates.
Color texelAt(const LightMapPages& packed, int room, int lighting, Vec2 roomUv) {
    const LightMapPlace& place = packed.places[room];
    const Image& page = packed.pages[lighting][place.page]->image();
    // The area's x and y scale and its z and w shift, all as shares of the page, so multiplying by
    // the page size gives texels.
    const Vec2 onPage =
        (roomUv * Vec2(place.area) + Vec2(place.area.z, place.area.w)) * Vec2(page.width(), page.height());
    // Rounding down, not towards zero, keeps a position of -0.9 from passing for texel 0.
    return page.pixel(int(std::floor(onPage.x)), int(std::floor(onPage.y)));
}

TEST(LightMapPages, EveryRoomFindsEachOfItsTexelsInEveryLighting) {
    const glm::ivec2 sizes[] = {{5, 3}, {40, 90}, {1, 1}, {120, 7}, {33, 33}};
    const LightMapPages packed = packLightMaps(mapsOf(sizes, 2));
    ASSERT_EQ(packed.pages.size(), 2u);
    ASSERT_EQ(packed.places.size(), std::size(sizes));
    EXPECT_EQ(packed.pages[0].size(), 1u) << "small maps share one page";

    for (int room = 0; room < int(std::size(sizes)); ++room) {
        const glm::ivec2 size = sizes[room];
        for (int lighting = 0; lighting < 2; ++lighting) {
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    // Half a texel is added to stay clear of texel borders: x = 2 in a width of 5
                    // gives 0.5.
                    const Vec2 centre = (Vec2(x, y) + 0.5f) / Vec2(size);
                    ASSERT_EQ(texelAt(packed, room, lighting, centre), texelColor(room, lighting, x, y))
                        << "room " << room << " texel " << x << "," << y;
                }
            }
            // Just outside its outermost texels a room reads its own rim, never a neighbour.
            const Vec2 halfTexel = 0.9f / Vec2(size);
            // The step is 0.9 of a texel, so in a room 5 wide it reads at -0.9 and 5.9, one texel
            // beyond either end.
            EXPECT_EQ(texelAt(packed, room, lighting, -halfTexel), texelColor(room, lighting, 0, 0));
            EXPECT_EQ(texelAt(packed, room, lighting, Vec2(1) + halfTexel),
                      texelColor(room, lighting, size.x - 1, size.y - 1));
        }
    }
}

TEST(LightMapPages, WhatOnePageCannotHoldGoesOnAnother) {
    const glm::ivec2 large(1100, 1100);
    const glm::ivec2 sizes[] = {large, {8, 8}, large};
    const LightMapPages packed = packLightMaps(mapsOf(sizes, 1));
    ASSERT_EQ(packed.pages[0].size(), 2u);
    for (const TexturePtr& page : packed.pages[0]) {
        EXPECT_LE(page->width(), kLightMapPageSide);
        EXPECT_LE(page->height(), kLightMapPageSide);
    }
    EXPECT_NE(packed.places[0].page, packed.places[2].page);
    for (int room = 0; room < 3; ++room) {
        EXPECT_EQ(texelAt(packed, room, 0, Vec2(0.5f)), texelColor(room, 0, sizes[room].x / 2, sizes[room].y / 2));
    }

    // A map exactly as wide as a page already counts as too large, however low it is.
    const glm::ivec2 tooLarge[] = {{kLightMapPageSide, 4}};
    EXPECT_THROW(packLightMaps(mapsOf(tooLarge, 1)), std::length_error);
    EXPECT_TRUE(packLightMaps({}).pages.empty());
}

}  // namespace
}  // namespace vant::levels
