/*
 * Builds the collection's bottom sheet: a tile for each of the lobby's exhibits, and a story text
 * in the header. Pressing a tile changes the story's key, and opening the page puts the
 * introduction back.
 */
#include "frontend/menu/InfoColeccion.h"
#include "frontend/menu/LerpCamera.h"
#include "player/ui/UIEffects.h"
#include "scenes/menu/menu_parts.h"

namespace vant {

using namespace style;

namespace {

constexpr Vec2 kTileSize{154, 188};
constexpr float kHeight = kTileSize.y + kRowHeight + 2 * kGap;

}  // namespace

MenuPage& addCollectionPage(const Menu& menu) {
    const Sheet sheet = addBottomSheet(menu, "CollectionPage", menu.lobby.camera->posMascaras, kHeight);
    sheet.page.opened.add(sheet.fader, &UIEffects::DoFadeIn);
    Label& story = text(addHeader(menu, sheet, "Menu/collection"), "Collection/intro", anchor::right);
    story.style.size = kCaptionSize + 2;

    Object& tiles = sized(row(sheet.body), {0, kTileSize.y});
    for (int number = 0; const Exhibit& exhibit : menu.lobby.collection) {
        const std::string key = fmt::format("Collection/{}", number);
        Button& tile = named(addTile(menu, tiles, key, exhibit, kTileSize), fmt::format("Entry{}", number));
        auto& entry = tile.object().add<InfoColeccion>();
        // The number goes up only after the key and the name have used it, so the first tile is
        // Entry0 with CualSoy 0 and the story "Collection/0/story".
        entry.CualSoy = number++;
        entry.imgPJ = tile.object().findChild("Picture")->get<Picture>();
        tile.clicked.add(story, &Label::setKey, key + "/story");
    }
    sheet.page.opened.add(story, &Label::setKey, std::string("Collection/intro"));
    return sheet.page;
}

}  // namespace vant
