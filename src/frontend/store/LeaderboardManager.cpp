/*
 * Keeps level, score and freedom from adverts in step between the preferences and a saved game
 * held by the game services. A successful sign-in loads the saved game and raises the preferences
 * to it, and a successfully reported score writes the higher of both sides back. Both directions
 * go through readSavedGame, whose callbacks run as the service answers. Neither direction lowers a
 * level or score that it could read.
 */
#include "frontend/store/LeaderboardManager.h"

#include "common/preference_keys.h"
#include "common/singleton.h"
#include "platform/date_time.h"
#include "platform/device.h"
#include "platform/json.h"
#include "platform/preferences.h"

namespace vant {
namespace {

using SaveData = LeaderboardManager::GameSaveData;
using Bytes = std::optional<std::string>;

constexpr int kFirstLevel = 1;

std::string boardIdentifier(const char* setting) {
    const std::string identifier = device::setting(setting);
    return identifier.empty() ? setting : identifier;
}

SaveData storedOnDevice() {
    // A device without a stored level counts as level 1, while the score and the unlock start at
    // 0.
    return {prefs::getInt(prefKeys::currentLevel, kFirstLevel), prefs::getInt(prefKeys::bestScore),
            prefs::getInt(prefKeys::noads)};
}

std::string toJson(const SaveData& data) {
    return Json::record({{"level", data.level}, {"score", data.score}, {"unlocked", data.unlocked}}).text();
}

/// Missing members read as 0. For anything but a record of whole numbers, `problem` is told what is wrong.
std::optional<SaveData> fromJson(std::string_view text, std::string& problem) {
    const std::optional<Json> record = Json::parse(text, &problem);
    if (!record) return {};
    // A missing or null member gives 0, but a value that is no whole number gives nothing and so
    // rejects the whole record. A record with just a level of 4 reads as 4, 0, 0.
    const auto member = [&](const char* name) { return (*record)[name].isNull() ? 0 : (*record)[name].asInt(); };
    const std::optional<int> level = member("level"), score = member("score"), unlocked = member("unlocked");
    if (record->isRecord() && level && score && unlocked) return SaveData{*level, *score, *unlocked};
    problem = "it is not a record of whole numbers";
    return {};
}

/// Any step that fails ends it silently.
void readSavedGame(std::function<void(const SavedGame&, const Bytes&)> use) {
    if (!gameServices().isSignedIn()) return;
    // Opening and reading are separate requests. The inner callback captures copies of `use` and
    // `game`, because it may run after the outer one has returned.
    gameServices().openSavedGame(LeaderboardManager::SAVE_NAME, [use](ServiceStatus opening, const SavedGame& game) {
        if (opening != ServiceStatus::Success) return;
        gameServices().readSavedGame(game, [use, game](ServiceStatus reading, const Bytes& bytes) {
            if (reading == ServiceStatus::Success) use(game, bytes);
        });
    });
}

/// Another device may have got further than this one, so nothing that is saved is ever lowered.
void saveHighestOfBoth(const SavedGame& game, const Bytes& savedBytes) {
    SaveData data = storedOnDevice();
    std::string problem;
    if (const std::optional<SaveData> saved = savedBytes ? fromJson(*savedBytes, problem) : std::nullopt) {
        // With 5, 300, 0 on the device and 3, 900, 1 in the saved game, the result is 5, 900, 1.
        data = {std::max(data.level, saved->level), std::max(data.score, saved->score),
                saved->unlocked == 1 ? 1 : data.unlocked};
    } else if (savedBytes) {
        // Bytes that are present but unreadable are set aside before the commit writes the
        // device's values. With no bytes at all, the commit follows directly.
        gameServices().setAsideSavedGame(game);
    }
    gameServices().commitSavedGame(game, "Saved at " + formatLocal(wallClock()), toJson(data),
                                   [](ServiceStatus status) { logInfo("Estado del guardado: {0}", describe(status)); });
}

}  // namespace

std::string LeaderboardManager::leaderboardLevelHive() { return boardIdentifier("board-hive"); }
std::string LeaderboardManager::leaderboardLevelOfficeCar() { return boardIdentifier("board-car"); }
std::string LeaderboardManager::leaderboardLevelOfficeBomb() { return boardIdentifier("board-bomb"); }

void LeaderboardManager::onWake() {
    // Only the component that succeeds in claiming the instance is kept across scenes.
    if (claimInstance(Instance, *this)) keepAcrossScenes(object());
}

void LeaderboardManager::onFirstFrame() {
    gameServices().setDebugLog(true);
    gameServices().activate();
    Authenticate();  // A local profile asks the player nothing, so the silent sign-in and the manual one are the same.
}

void LeaderboardManager::Authenticate() {
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // before use.
    gameServices().signIn([self = Ref(this)](ServiceStatus status) {
        if (self) self->OnSignInResult(status);
    });
}

void LeaderboardManager::OnSignInResult(ServiceStatus signInStatus) {
    if (signInStatus != ServiceStatus::Success) {
        logWarning("❌ Fallo al autenticar: {0}", describe(signInStatus));
        return;
    }
    logInfo("✅ Autenticado: {} ({})", gameServices().profile().name, gameServices().profile().id);
    LoadGameData();
}

void LeaderboardManager::SubmitScore(const std::string& leaderboardID, int64_t score) {
    if (!gameServices().isSignedIn()) return;
    gameServices().reportScore(leaderboardID, score, [self = Ref(this)](ServiceStatus status) {
        // The save takes its score from the preferences, not from the argument, so a new best must
        // be stored there before the report succeeds.
        if (self && status == ServiceStatus::Success) self->SaveGameData();
    });
}

void LeaderboardManager::ShowAllLeaderboardsUI() {
    if (gameServices().isSignedIn()) {
        gameServices().showLeaderboards();
    } else {
        // This press only starts the sign-in. The boards open on a later press, once it has
        // succeeded.
        Authenticate();
    }
}

void LeaderboardManager::LoadGameData() {
    readSavedGame([self = Ref(this)](const SavedGame&, const Bytes& bytes) {
        if (self && bytes) self->ProcessLoadedData(*bytes);
    });
}

void LeaderboardManager::ProcessLoadedData(const std::string& json) {
    std::string problem;
    const std::optional<SaveData> saved = fromJson(json, problem);
    if (!saved) {
        logWarning("Error procesando datos: {}", problem);
        return;
    }
    const SaveData own = storedOnDevice();
    // Each value is compared on its own, so a saved game with a lower level can still bring a
    // higher score.
    if (saved->level > own.level) prefs::setInt(prefKeys::currentLevel, saved->level);
    if (saved->score > own.score) prefs::setInt(prefKeys::bestScore, saved->score);
    // An unlock is only ever added: a saved 0 leaves the device's own value alone.
    if (saved->unlocked == 1) prefs::setInt(prefKeys::noads, 1);
    prefs::save();
    logInfo("Datos cargados y aplicados.");
}

void LeaderboardManager::SaveGameData() { readSavedGame(saveHighestOfBoth); }

}  // namespace vant
