#pragma once

// Local game services: a profile, leaderboards and saved games, all kept in the data folder. Callbacks come between
// frames and may outlive whoever asked, so they capture Refs.

#include <map>
#include <string>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scheduler.h"
#include "platform/services/service.h"

namespace vant {

enum class ServiceStatus { Success, NotActivated, NotSignedIn, BadRequest, StorageFailure };

std::string_view describe(ServiceStatus status);

struct PlayerProfile {
    std::string name;
    std::string id;
};

struct LeaderboardEntry {
    int64_t score = 0;
    WallTime reported;
};

/// A saved game that has been opened.
struct SavedGame {
    std::string name;
};

class GameServices : public Service {
public:
    using Done = std::function<void(ServiceStatus)>;

    static constexpr size_t kEntriesPerBoard = 10;
    static constexpr size_t kMaxSavedGameBytes = 3 << 20;

    /// The leaderboards' screen should open.
    Event<> leaderboardsRequested;

    void setDebugLog(bool on) { logsCalls_ = on; }
    /// Nobody can sign in before this.
    void activate() { isActive_ = true; }

    /// Makes the profile on first use. It fails when the profile cannot be stored.
    void signIn(Done done);
    bool isSignedIn() const { return !profile_.id.empty(); }
    const PlayerProfile& profile() const { return profile_; }

    void reportScore(std::string board, int64_t score, Done done);
    void showLeaderboards();
    /// The board's best scores. Boards hold times, so the lowest comes first.
    std::vector<LeaderboardEntry> leaderboard(std::string_view board);

    /// A name is made of letters, digits, '-' and '_'. There is only one copy of each, and a commit replaces it in one
    /// step, so what is opened is always the last good version.
    void openSavedGame(std::string name, std::function<void(ServiceStatus, const SavedGame&)> done);
    /// The bytes are absent for a game that was never committed.
    void readSavedGame(SavedGame game, std::function<void(ServiceStatus, const std::optional<std::string>&)> done);
    void commitSavedGame(SavedGame game, std::string description, std::string bytes, Done done);
    /// Keeps a saved game that its reader cannot make sense of under another name, out of reach of the next commit.
    void setAsideSavedGame(const SavedGame& game);

private:
    using Boards = std::map<std::string, std::vector<LeaderboardEntry>, std::less<>>;

    ServiceStatus loadProfile();
    Boards& boards();
    ServiceStatus addScore(const std::string& board, int64_t score);
    ServiceStatus checkAccess(const SavedGame& game) const;
    ServiceStatus traced(std::string_view call, ServiceStatus status) const;

    PlayerProfile profile_;
    std::optional<Boards> boards_;
    bool isActive_ = false;
    bool logsCalls_ = false;
};

inline GameServices& gameServices() { return world().system<GameServices>(); }

}  // namespace vant
