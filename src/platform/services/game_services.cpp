/*
 * Keeps the player's profile, leaderboards and saved games in storage and answers requests about
 * them. Most requests hand their work to answer() and report a ServiceStatus to a callback, by way
 * of traced(), which logs it if asked to. signIn() has to succeed first, as scores and saved games
 * are refused without it. Leaderboards are read once and then served from memory, while a saved
 * game is read from storage at each request.
 */
#include "platform/game_services.h"
#include "platform/date_time.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/storage.h"

namespace vant {
namespace {

constexpr char kProfileFile[] = "profile.json";
constexpr char kBoardsFile[] = "leaderboards.json";
constexpr size_t kMaxNameLength = 100;

// The name becomes part of a file name, so separators and dots are refused: "slot-1" passes and
// "../slot" does not. The parameter is unsigned because std::isalnum is undefined for negative
// values other than EOF.
bool isPlainName(std::string_view name) {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return !name.empty() && name.size() <= kMaxNameLength && std::ranges::all_of(name, isPlain);
}

/// It holds a line of JSON with the description, and then the game's own bytes.
std::string fileOf(const SavedGame& game) { return game.name + ".saved"; }

ServiceStatus statusOf(bool stored) { return stored ? ServiceStatus::Success : ServiceStatus::StorageFailure; }

// Gives nothing unless both the score and the time can be read, and boards() then refuses the
// whole file.
std::optional<LeaderboardEntry> readEntry(const Json& entry) {
    const auto score = entry["score"].asInt64();
    const auto reported = parseUtc(entry["reported"].asString().value_or(""), kUtcFormat);
    if (!score || !reported) return {};
    return LeaderboardEntry{*score, *reported};
}

}  // namespace

std::string_view describe(ServiceStatus status) {
    switch (status) {
        case ServiceStatus::Success: return "Success";
        case ServiceStatus::NotActivated: return "NotActivated";
        case ServiceStatus::NotSignedIn: return "NotSignedIn";
        case ServiceStatus::BadRequest: return "BadRequest";
        default: return "StorageFailure";
    }
}

ServiceStatus GameServices::traced(std::string_view call, ServiceStatus status) const {
    if (logsCalls_) logInfo("Game services, {}: {}", call, describe(status));
    return status;
}

void GameServices::signIn(Done done) {
    answer([this, done] { done(traced("sign in", isActive_ ? loadProfile() : ServiceStatus::NotActivated)); });
}

// Accepts a stored profile only if it has both a name and an id. Otherwise it makes one and writes
// it, so that the next sign-in finds the same player. The id is the wall clock's count in
// hexadecimal: a count of 255 would give "local-ff".
ServiceStatus GameServices::loadProfile() {
    PlayerProfile profile;
    const auto loaded = storage::load(kProfileFile, [&](const std::string& bytes) {
        const Json stored = Json::parse(bytes).value_or(Json());
        profile = {stored["name"].asString().value_or(""), stored["id"].asString().value_or("")};
        return !profile.name.empty() && !profile.id.empty();
    });
    if (loaded != storage::Loaded::Read) {
        profile = {"Player", fmt::format("local-{:x}", wallClock().time_since_epoch().count())};
        // A copy that stores nothing still signs in, for its run alone.
        const bool stored =
            storage::write(kProfileFile, Json::record({{"name", profile.name}, {"id", profile.id}}).text());
        if (!stored && !storage::isShared()) return ServiceStatus::StorageFailure;
    }
    // Set last, so a sign-in that fails to store its new profile leaves the previous state as it
    // was.
    profile_ = profile;
    return ServiceStatus::Success;
}

GameServices::Boards& GameServices::boards() {
    if (boards_) return *boards_;
    // Starts out empty before the file is read, so a missing or refused file leaves no boards and
    // is not tried again at each call.
    boards_.emplace();
    storage::load(kBoardsFile, [this](const std::string& bytes) {
        const Json stored = Json::parse(bytes).value_or(Json());
        // Filled apart from boards_ and moved there only after the last entry has been read, so a
        // bad entry halfway does not leave half of the boards behind.
        Boards read;
        for (const auto& [board, entries] : stored.fields()) {
            if (!entries.isList()) return false;
            for (const Json& item : entries.items()) {
                const std::optional<LeaderboardEntry> entry = readEntry(item);
                if (!entry) return false;
                read[board].push_back(*entry);
            }
        }
        boards_ = std::move(read);
        return stored.isRecord();
    });
    return *boards_;
}

void GameServices::reportScore(std::string board, int64_t score, Done done) {
    answer([this, board, score, done] { done(traced("report a score", addScore(board, score))); });
}

ServiceStatus GameServices::addScore(const std::string& board, int64_t score) {
    if (!isSignedIn()) return ServiceStatus::NotSignedIn;
    if (board.empty()) return ServiceStatus::BadRequest;

    // The score goes into a copy, which replaces boards_ only once it has been written. If the
    // write fails, the boards in memory stay as they were, without the new score.
    Boards updated = boards();
    std::vector<LeaderboardEntry>& ranking = updated[board];
    ranking.push_back({score, wallClock()});
    // The lowest score ranks first, and the stable sort puts a new score behind earlier equal
    // ones. If a board held three entries, a new 20 on 10, 20, 30 would give 10, 20, 20 and drop
    // the 30. A score that is itself cut off still counts as a success if the file is written.
    std::ranges::stable_sort(ranking, {}, &LeaderboardEntry::score);
    if (ranking.size() > kEntriesPerBoard) ranking.resize(kEntriesPerBoard);

    Json::Fields fields;
    for (const auto& [name, entries] : updated) {
        Json::List list;
        for (const LeaderboardEntry& entry : entries) {
            list.push_back(Json::record({{"score", entry.score}, {"reported", formatUtc(entry.reported, kUtcFormat)}}));
        }
        fields.emplace_back(name, Json::list(std::move(list)));
    }
    const bool stored = storage::write(kBoardsFile, Json::record(std::move(fields)).text());
    if (stored) boards_ = std::move(updated);
    return statusOf(stored);
}

void GameServices::showLeaderboards() {
    answer([this] {
        if (isSignedIn()) leaderboardsRequested();
    });
}

std::vector<LeaderboardEntry> GameServices::leaderboard(std::string_view board) {
    // Looked up with find(), since operator[] would add an empty board for each unknown name that
    // is asked for.
    const auto found = boards().find(board);
    return found == boards().end() ? std::vector<LeaderboardEntry>() : found->second;
}

ServiceStatus GameServices::checkAccess(const SavedGame& game) const {
    // Being signed in is tested before the name, so a bad name is reported as NotSignedIn until
    // then.
    if (!isSignedIn()) return ServiceStatus::NotSignedIn;
    return isPlainName(game.name) ? ServiceStatus::Success : ServiceStatus::BadRequest;
}

void GameServices::openSavedGame(std::string name, std::function<void(ServiceStatus, const SavedGame&)> done) {
    answer([this, game = SavedGame{std::move(name)}, done] {
        done(traced("open a saved game", checkAccess(game)), game);
    });
}

void GameServices::readSavedGame(SavedGame game,
                                 std::function<void(ServiceStatus, const std::optional<std::string>&)> done) {
    answer([this, game, done] {
        std::optional<std::string> bytes;
        const auto split = [&](const std::string& file) {
            const size_t lineEnd = file.find('\n');
            // The first newline ends the heading, so the game's own bytes may contain more of
            // them. They are what follows it: in a file of 100 bytes with the newline at index 19,
            // that is 100 - 19 - 1 = 80 bytes.
            if (lineEnd == file.npos || file.size() - lineEnd - 1 > kMaxSavedGameBytes) return false;
            bytes = file.substr(lineEnd + 1);
            return true;
        };
        ServiceStatus status = checkAccess(game);
        if (status == ServiceStatus::Success) {
            // Every outcome but Unreadable counts as a success, so Success can come without bytes,
            // and the callback has to test for them.
            status = statusOf(storage::load(fileOf(game), split) != storage::Loaded::Unreadable);
        }
        done(traced("read a saved game", status), bytes);
    });
}

void GameServices::commitSavedGame(SavedGame game, std::string description, std::string bytes, Done done) {
    answer([this, game, description, bytes = std::move(bytes), done] {
        // The size is tested first, so bytes over the limit are a BadRequest even when nobody is
        // signed in. Exactly the limit is allowed, as it is when reading.
        ServiceStatus status = bytes.size() > kMaxSavedGameBytes ? ServiceStatus::BadRequest : checkAccess(game);
        if (status == ServiceStatus::Success) {
            const std::string heading = Json::record({{"description", description}}).text();
            // The newline written here is the one that readSavedGame() splits at, so the two have
            // to change together.
            status = statusOf(storage::write(fileOf(game), heading + '\n' + bytes));
        }
        done(traced("commit a saved game", status));
    });
}

// The check given to load() refuses whatever it is shown, so the file is treated like any other
// that fails its check. A bad name or a missing sign-in makes this do nothing, without a report.
void GameServices::setAsideSavedGame(const SavedGame& game) {
    if (checkAccess(game) == ServiceStatus::Success)
        storage::load(fileOf(game), [](const std::string&) { return false; });
}

}  // namespace vant
