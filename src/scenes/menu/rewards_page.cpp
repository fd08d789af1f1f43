/*
 * Builds the page of daily rewards as a sheet along the bottom, with a header, a scrolling list of
 * tiles and a line of description. The claim logic sits on a separate object, and the page hands
 * it the widgets it works with. The scroll list and the description must exist before the tiles,
 * which are added to the one and write to the other. A tile's place in the lobby's list of
 * exhibits decides its texts, its name and its index in the calendar.
 */
#include "frontend/menu/AjustesMenu.h"
#include "frontend/rewards/AppNotificationManager.h"
#include "frontend/rewards/DailyReward.h"
#include "player/ui/UIEffects.h"
#include "scenes/menu/menu_parts.h"

namespace vant {

using namespace style;

namespace {

constexpr Vec2 kTileSize{152, 184};
constexpr float kListWidth = 1168;
constexpr float kListHeight = kTileSize.y + 2 * kGap;
// Room for the list, the header row, one line of description and four gaps. Anything added to the
// sheet needs its height added here.
constexpr float kHeight = kListHeight + kRowHeight + 4 * kGap + kTextSize;
constexpr int kDornFigure = 1;

void addClaimMarker(Object& tile) {
    Picture& marker = at(wash(tile, "Claim", kAccent), anchor::top, {0, -kGap}, {124, 32});
    marker.cornerRadius = kCornerRadius;
    Label& word = heading(marker.object(), "Rewards/claim");
    word.color = kOnAccent;
    word.style.size = kCaptionSize;
}

void addRewardButtons(const Menu& menu, DailyReward& calendar, Label& description) {
    Object& list = calendar.myScroll->content->object();
    for (int number = 0; const Exhibit& exhibit : menu.lobby.rewards) {
        const std::string key = fmt::format("Rewards/{}", number);
        // The figure's tile starts without a title, because its label is handed to the settings
        // component below.
        Button& tile = addTile(menu, list, number == kDornFigure ? "" : key, exhibit, kTileSize);
        named(tile, fmt::format("Reward{}", number));
        // Comes after addTile, so that label and picture stay the tile's first and second
        // children.
        addClaimMarker(tile.object());
        tile.clicked.add(calendar, &DailyReward::SumaDia);
        // Pointing a tile out shows its effect as clicking does: tile 2 sets the key
        // "Rewards/2/effect".
        for (Event<>* pointedOut : {&tile.clicked, &tile.reached}) {
            pointedOut->add(description, &Label::setKey, key + "/effect");
        }
        calendar.btnReward.push_back(tile.object());
        ++number;
    }
    // Index 1 must exist, so the lobby needs at least two reward exhibits.
    menu.settings.txtDFigura = calendar.btnReward[kDornFigure]->getInChildren<Label>();
}

}  // namespace

MenuPage& addRewardsPage(const Menu& menu) {
    const Sheet sheet = addBottomSheet(menu, "RewardsPage", menu.lobby.rewardsView, kHeight);
    // Apart from the page, so that the countdown and a claim go on while it is shut.
    Object& rules = createObject("DailyRewards");
    // First, so that it has its translations by the time the first reminder is asked for.
    auto& reminders = rules.add<AppNotificationManager>();
    reminders.manager = notifications();
    auto& calendar = rules.add<DailyReward>();
    calendar.newNotify = reminders;
    calendar.RewardCanvas = sheet.fader;
    sheet.page.opened.add(calendar, &DailyReward::AbreScroll);

    Object& header = addHeader(menu, sheet, "Menu/rewards");
    calendar.timeLeft = sized(text(header, "", anchor::right), {330, 0});
    calendar.timeLeft->color = kAccent;
    sized(named(button(header, "Rewards/sign", Icon::Person), "SignName"), {210, kRowHeight})
        .clicked.add(calendar, &DailyReward::SacaTeclado);

    calendar.myScroll = sized(scrollList(sheet.body, "Calendar", true), {kListWidth, kListHeight});
    calendar.MshReward = sized(caption(sheet.body, "Rewards/intro"), {0, kTextSize + kGap});
    addRewardButtons(menu, calendar, *calendar.MshReward);
    sheet.page.object().get<Panel>()->firstFocus = calendar.btnReward.front()->get<Button>();
    return sheet.page;
}

}  // namespace vant
