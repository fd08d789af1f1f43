/*
 * Registers the game's four scenes, each as a name, a function that builds it and one that lists
 * the work to do beforehand. Two chapters, the office and the hive, share a single scene name, and
 * a stored preference picks between them whenever either of that scene's functions runs. A handler
 * on scene loading also puts the time scale back to 1.
 */
#include "scenes/catalog.h"

#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "platform/level/level_cache.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"
#include "platform/scheduler.h"
#include "scenes/christmas/christmas.h"
#include "scenes/final/closing_scene.h"
#include "scenes/hive/hive.h"
#include "scenes/kit/figures/figures.h"
#include "scenes/menu/main_menu.h"
#include "scenes/office/office.h"

namespace vant {
namespace {

using enum Character;

/// Reads the level's file, and makes ready the office workers and the others who appear in it.
std::vector<Preparation> preparationsFor(std::string level, std::vector<Character> cast, bool hasWorkers) {
    // Captures the name by value, because the returned jobs outlive this function's parameters.
    std::vector<Preparation> work{[level] { readLevel(level); }};
    // The menu, for instance, gets 14 jobs: one file, seven named figures and these six workers.
    if (hasWorkers) cast.insert(cast.end(), {Clerk, Accountant, Intern, Analyst, Designer, Manager});
    for (const Character who : cast) work.push_back([who] { prepareFigure(who); });
    return work;
}

std::vector<Preparation> prepareMainMenu() {
    return preparationsFor(
        "menu", {OfficeBoss, Secretary, SecurityGuard, AgentGuard, FactionMember, SmallEnemy, DarkBoss}, true);
}

std::vector<Preparation> prepareClosingScene() { return preparationsFor("final", {OfficeBoss}, true); }

std::vector<Preparation> prepareChristmas() { return preparationsFor("christmas", {ChristmasBoss}, true); }

// Any stored value other than the hive's number means the office.
bool isHiveChosen() { return prefs::getInt(prefKeys::nCapitulo) == kHiveChapter; }

// Has to choose as buildStoredChapter does, or the figures made ready would be the other
// chapter's. The hive names Intern itself, as it goes without the six workers.
std::vector<Preparation> prepareStoredChapter() {
    if (isHiveChosen()) return preparationsFor("hive", {DarkBoss, AgentGuard, Father, Mother, Intern}, false);
    return preparationsFor(
        "office", {OfficeBoss, Secretary, SecurityGuard, SmallEnemy, Lord, Cyborg, Patroller, FactionMember}, true);
}

void buildStoredChapter() { isHiveChosen() ? buildHive() : buildOffice(); }

}  // namespace

void registerGameScenes() {
    // A pause that began in the old scene's last frame has nobody left to end it.
    sceneLoaded().add([] { setTimeScale(1); });
    registerScene({sceneNames::MainMenu, buildMainMenu, prepareMainMenu});
    registerScene({sceneNames::EscenaFinal, buildClosingScene, prepareClosingScene});
    registerScene({sceneNames::Escena, buildStoredChapter, prepareStoredChapter});
    registerScene({sceneNames::Christmas, buildChristmas, prepareChristmas});
}

}  // namespace vant
