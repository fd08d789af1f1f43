#pragma once

#include "platform/game_services.h"
#include "platform/scene.h"

namespace vant {

/// Signs the player in, reports his scores and keeps his saved game in step with the preferences.
class LeaderboardManager : public Component {
public:
    static inline Ref<LeaderboardManager> Instance;

    static constexpr char SAVE_NAME[] = "vantorkesh_save";

    /// What the saved game holds.
    struct GameSaveData {
        int level = 0;
        int score = 0;
        int unlocked = 0;  ///< 1 when free of adverts.
    };

    // The boards' identifiers: the settings "board-hive", "board-car" and "board-bomb", or else those names.
    static std::string leaderboardLevelHive();
    static std::string leaderboardLevelOfficeCar();
    static std::string leaderboardLevelOfficeBomb();

    void SubmitScore(const std::string& leaderboardID, int64_t score);
    /// Signs the player in instead, if he is not.
    void ShowAllLeaderboardsUI();
    void Authenticate();
    void OnSignInResult(ServiceStatus signInStatus);
    void LoadGameData();
    /// Raises the preferences to what the saved game holds.
    void ProcessLoadedData(const std::string& json);
    /// Raises the saved game to what the preferences hold.
    void SaveGameData();

private:
    void onWake() override;
    void onFirstFrame() override;
};

}  // namespace vant
