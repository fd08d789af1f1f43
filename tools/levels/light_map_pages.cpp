/*
 * Packs the light maps of many rooms into shared pages. layOut finds a page and an origin for each
 * room from the size of its first map, and copyFramed then fills a set of pages for each lighting.
 * Every lighting uses the same layout, so one place per room serves them all.
 */
#include "levels/light_map_pages.h"

#include <algorithm>
#include <numeric>

namespace vant::levels {
namespace {

/// Each map is framed by a copy of its outermost texels, so that blending at its rim never reads a neighbour's.
constexpr int kFrame = 1;

// The spots are in the order of the given sizes, not of the sorted ones. A page is only as large
// as what lies on it.
struct Layout {
    struct Spot {
        int page = 0;
        glm::ivec2 origin;
    };

    std::vector<Spot> spots;
    std::vector<glm::ivec2> pageSizes;
};

/// Rows of maps, the tallest first, each row as tall as its first map.
Layout layOut(const std::vector<glm::ivec2>& sizes) {
    std::vector<size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](size_t room) { return sizes[room].y; });

    Layout layout{.spots = std::vector<Layout::Spot>(sizes.size()), .pageSizes = {glm::ivec2(0)}};
    glm::ivec2 cursor(0);
    int rowHeight = 0;
    for (size_t room : tallestFirst) {
        const glm::ivec2 framed = sizes[room] + 2 * kFrame;
        // A full row is closed by moving down by its height, which starts again from 0 for the
        // next row.
        if (cursor.x + framed.x > kLightMapPageSide) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
        // The later maps of a row are no taller than its first, so only the first can run over the
        // foot of a page, while the row's height is still 0.
        if (cursor.y + framed.y > kLightMapPageSide) {
            layout.pageSizes.emplace_back(0);
            cursor = glm::ivec2(0);
        }
        layout.spots[room] = {int(layout.pageSizes.size() - 1), cursor};
        rowHeight = std::max(rowHeight, framed.y);
        cursor.x += framed.x;
        glm::ivec2& page = layout.pageSizes.back();
        page = glm::max(page, cursor + glm::ivec2(0, rowHeight));
    }
    return layout;
}

/// Copies the map with its frame, the frame's corner at `origin`.
void copyFramed(const Image& map, glm::ivec2 origin, Image& page) {
    const size_t texel = size_t(map.bytesPerPixel());
    const size_t row = size_t(map.width()) * texel;
    for (int y = -kFrame; y < map.height() + kFrame; ++y) {
        // The rows just above and below the map repeat its nearest row, so the corners of the
        // frame take the map's corner texels.
        const int from = std::clamp(y, 0, map.height() - 1);
        const uint8_t* source = &map.bytes()[size_t(from) * row];
        uint8_t* target = &page.bytes()[(size_t(origin.y + kFrame + y) * page.width() + origin.x) * texel];
        for (int x = 0; x < kFrame; ++x) {
            std::copy_n(source, texel, target + x * texel);
            std::copy_n(source + row - texel, texel, target + (kFrame + map.width() + x) * texel);
        }
        std::copy_n(source, row, target + kFrame * texel);
    }
}

}  // namespace

// Each room needs at least one map and as many as the first room has. The maps of a room must
// share one size, because only the first is measured.
LightMapPages packLightMaps(const std::vector<std::vector<TexturePtr>>& maps) {
    if (maps.empty()) return {};
    std::vector<glm::ivec2> sizes;
    for (const auto& room : maps) {
        sizes.emplace_back(room.front()->width(), room.front()->height());
        if (glm::any(glm::greaterThan(sizes.back() + 2 * kFrame, glm::ivec2(kLightMapPageSide)))) {
            throw std::length_error("a light map is larger than a page");
        }
    }
    const Layout layout = layOut(sizes);

    LightMapPages packed;
    for (size_t room = 0; room < maps.size(); ++room) {
        const auto [page, origin] = layout.spots[room];
        const Vec2 pageSize(layout.pageSizes[page]);
        // A scale and an offset lead from the room's own coordinates to the page's: 30 texels at
        // origin 0 on a page 64 wide give 30 / 64 and 1 / 64.
        packed.places.push_back({page, Vec4(Vec2(sizes[room]) / pageSize, Vec2(origin + kFrame) / pageSize)});
    }
    for (size_t lighting = 0; lighting < maps.front().size(); ++lighting) {
        std::vector<Image> pages;
        // The pages of a lighting take the format of the first room's map, and copyFramed copies
        // bytes as they are, so the other rooms' maps must have that format too.
        const Image::Format format = maps.front()[lighting]->image().format();
        for (glm::ivec2 size : layout.pageSizes) pages.emplace_back(size.x, size.y, colors::clear, format);
        for (size_t room = 0; room < maps.size(); ++room) {
            const auto [page, origin] = layout.spots[room];
            copyFramed(maps[room][lighting]->image(), origin, pages[page]);
        }
        auto& textures = packed.pages.emplace_back();
        for (Image& page : pages) textures.push_back(makeTexture(std::move(page), kPlainPicture));
    }
    return packed;
}

}  // namespace vant::levels
