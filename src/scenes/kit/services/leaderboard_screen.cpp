/*
 * Builds a window with three tabs, each holding the table of one leaderboard. The lines are made
 * once, with the window, and a table fills them from the game services when it is switched on, so
 * entries that arrive while it is in view wait for the next time. The window itself starts hidden,
 * is shown by the request event, and is hidden but kept by its close button.
 */
#include "frontend/store/LeaderboardManager.h"
#include "platform/date_time.h"
#include "scenes/kit/services/service_screens.h"
#include "scenes/kit/style/naming.h"

namespace vant {

using namespace style;

namespace {

constexpr float kWidth = 860;
constexpr float kLineHeight = 38;

/// The best times of one ending, read afresh whenever they come into view.
class BoardTable : public Component {
public:
    struct Line {
        Ref<Object> row;
        Ref<Label> name, date, time;
    };

    std::string board;
    // Line i shows entry i in the order the service gives; nothing is sorted here. Entries beyond
    // the number of lines are not shown.
    std::vector<Line> lines;
    Ref<Object> emptyNotice;

private:
    void onEnable() override {
        const std::vector<LeaderboardEntry> entries = gameServices().leaderboard(board);
        emptyNotice->setActive(entries.empty());
        for (size_t i = 0; i < lines.size(); ++i) {
            lines[i].row->setActive(i < entries.size());
            if (i >= entries.size()) continue;
            lines[i].name->setKey(gameServices().profile().name);
            lines[i].date->text = formatUtc(entries[i].reported, "%Y-%m-%d");
            // Scores are whole seconds: 125 becomes "2:05". There are no hours, so 3600 becomes
            // "60:00".
            lines[i].time->text = fmt::format("{}:{:02}", entries[i].score / 60, entries[i].score % 60);
        }
    }
};

BoardTable::Line addLine(Object& list, size_t place) {
    // Odd places get a tint and even ones a fully clear wash, which makes the stripes.
    Object& line = sized(wash(list, "Line", kControl.withAlpha(place % 2 ? 0.6f : 0)).object(), {0, kLineHeight});
    Object& cells = row(line);
    sized(text(cells, std::to_string(place)), {60, 0}).color = place == 1 ? kAccent : kMutedText;
    Label& name = text(cells, "", anchor::left);
    // The name is shown as it is written, without reading markup in it.
    name.style.rich = false;
    Label& date = caption(cells, "");
    Label& time = sized(text(cells, ""), {150, 0});
    time.style.bold = true;
    return {line, name, date, time};
}

Object& addTable(Object& room, std::string board) {
    auto& table = room.addChild("Board").add<BoardTable>();
    table.board = std::move(board);
    table.emptyNotice = caption(table.object(), "Boards/empty").object();
    Object& list = column(table.object(), 0, anchor::top);
    // Places count from 1, while the index into the lines counts from 0.
    for (size_t place = 1; place <= GameServices::kEntriesPerBoard; ++place)
        table.lines.push_back(addLine(list, place));
    return table.object();
}

}  // namespace

void addLeaderboardScreen(Object& screen) {
    const Window boards = window(screen, "LeaderboardScreen", "Menu/leaderboards", kWidth);
    named(closeButton(boards), "CloseBoards").clicked.add(boards.root, &Object::setActive, false);
    Object& strip = column(boards.body);
    // The tables share this room, whose height fits a full board, so a short list does not shrink
    // the window.
    Object& room = sized(boards.body.addChild("Boards"), {0, kLineHeight * GameServices::kEntriesPerBoard});
    tabs(strip, {{"Boards/car", addTable(room, LeaderboardManager::leaderboardLevelOfficeCar())},
                 {"Boards/bomb", addTable(room, LeaderboardManager::leaderboardLevelOfficeBomb())},
                 {"Boards/hive", addTable(room, LeaderboardManager::leaderboardLevelHive())}});
    boards.root.setActive(false);
    gameServices().leaderboardsRequested.add(boards.root, &Object::setActive, true);
}

}  // namespace vant
