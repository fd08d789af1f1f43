/*
 * Builds the main menu's home page and, on the way, the pages that it leads to, each created just
 * before the large button that shows it. The small entries below call the settings and loader
 * components directly. It also registers itself as the home of MenuPages, which shows that page on
 * the first frame, so it has to be built before then.
 */
#include "frontend/menu/AjustesMenu.h"
#include "frontend/menu/LoadMenu.h"
#include "frontend/menu/SharedDataNotice.h"
#include "platform/device.h"
#include "player/ui/UIEffects.h"
#include "scenes/menu/menu_parts.h"

namespace vant {

using namespace style;

namespace {

constexpr float kWidth = 440;
constexpr float kGameTitleSize = 54;
constexpr float kEntryGap = 8;
constexpr Vec2 kSmallEntrySize{136, 96};
constexpr float kNoticeHeight = 54;

void addTitle(Object& body) {
    Label& name = sized(title(body, "Vantorkesh"), {0, kGameTitleSize + kGap});
    name.style.size = kGameTitleSize;
    // Tighter than the 0.14 of other titles. Without wrapping, the name stays on one line of the
    // 440-unit sheet, and addLabel's shrinking to fit remains as the way to make it narrower.
    name.style.letterSpacing = 0.08f;
    name.style.alignment = anchor::left;
    name.style.wraps = false;
    sized(caption(body, "Menu/tagline", anchor::topLeft), {0, 54}).color = kAccent;
}

Button& addSmallEntry(Object& parent, std::string name, Icon symbol, const std::string& text) {
    Object& cell = sized(parent.addChild("Cell"), kSmallEntrySize);
    // The caption takes 17 + 6 = 23 units at the bottom and the button 64 at the top, so 9 of the
    // cell's 96 stay between them.
    at(caption(cell, text), anchor::bottom, {}, {kSmallEntrySize.x, kCaptionSize + kGap / 2});
    return at(iconButton(cell, std::move(name), symbol, kRowHeight), anchor::top);
}

void addSharedDataNotice(Object& body) {
    Label& line = sized(caption(body, "Menu/sharedData", anchor::topLeft), {0, kNoticeHeight});
    line.color = kDanger;
    named(line, "SharedData");
    // The component sits on the body and not on the line, so switching the line off does not
    // switch off the component with it.
    body.add<SharedDataNotice>().line = line.object();
}

}  // namespace

Button& addHomePage(const Menu& menu) {
    const Sheet sheet = addSideSheet(menu, "HomePage", menu.lobby.homeView, kWidth);
    sheet.page.opened.add(sheet.fader, &UIEffects::DoFadeIn);
    menu.pages.home = sheet.page;
    addTitle(sheet.body);
    addSharedDataNotice(sheet.body);

    Object& entries = column(sheet.body, kEntryGap);
    const auto addWayTo = [&](MenuPage& page, const char* name, const char* text, Icon symbol) -> Button& {
        // Only the first entry finds the column empty, so whichever is added first becomes the
        // primary one. The order of the calls below is also the order on the screen.
        const Emphasis emphasis = entries.children().empty() ? Emphasis::Primary : Emphasis::Plain;
        Button& way = sized(named(button(entries, text, symbol, emphasis), name), {0, kRowHeight});
        way.clicked.add(menu.pages, &MenuPages::show, Ref(page));
        // Coming back, the focus is where the player left it.
        way.clicked.add([panel = sheet.page.object().get<Panel>(), way = Ref(way)] { panel->firstFocus = way; });
        return way;
    };
    Button& first = addWayTo(addChaptersPage(menu), "NewGame", "Menu/newGame", Icon::Play);
    addWayTo(addMissionsPage(menu), "Missions", "Menu/missions", Icon::Camera);
    addWayTo(addRewardsPage(menu), "Rewards", "Menu/rewards", Icon::Gift);
    addWayTo(addCollectionPage(menu), "Collection", "Menu/collection", Icon::Star);
    addWayTo(addSettingsPage(menu), "Settings", "Menu/settings", Icon::Gear);

    Object& others = sized(row(sheet.body), {0, kSmallEntrySize.y + kGap});
    addSmallEntry(others, "Leaderboards", Icon::Trophy, "Menu/leaderboards")
        .clicked.add(menu.settings, &AjustesMenu::ShowLeaderboard);
    addSmallEntry(others, "Epilogue", Icon::Clock, "Menu/epilogue").clicked.add(menu.loader, &LoadMenu::LoadFina);
    Button& quit = addSmallEntry(others, "Quit", Icon::Power, "Pause/quit");
    quit.clicked.add(menu.settings, &AjustesMenu::AppQuit);
    // The button's parent is the cell that also holds its caption, so hiding it on mobile devices
    // leaves no stray text behind.
    menu.settings.exitBtn = quit.object().parent();
    menu.settings.exitBtn->setActive(!device::isMobile());
    return first;
}

}  // namespace vant
