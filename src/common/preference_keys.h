#pragma once

#include <string>

/// The keys of the preferences store. Values are 0 or 1 unless a comment says otherwise.
namespace vant::prefKeys {

// Settings.
constexpr char Dificil[] = "Dificil";  ///< Difficulty, 0 to 3.
constexpr char Calidad[] = "Calidad";  ///< Quality level; 0 also halves the frame rate.
constexpr char quality[] = "quality";  ///< Only its absence matters, to the settings menu.
constexpr char Procesamos[] = "Procesamos";
constexpr char DarkMode[] = "DarkMode";
constexpr char RevealItem[] = "RevealItem";  ///< Hint icons over items.
constexpr char fxluces[] = "fxluces";        ///< Extra light.
constexpr char MostrarSangre[] = "MostrarSangre";
constexpr char volume[] = "volume";                        ///< Float, 0 to 1.
constexpr char looksensitivity[] = "looksensitivity";      ///< Float.
constexpr char gplooksensitivity[] = "gplooksensitivity";  ///< Float.
constexpr char alfainterfaz[] = "alfainterfaz";            ///< Float: opacity of the on-screen controls.
constexpr char GamePad[] = "GamePad";
constexpr char SuaveVer[] = "SuaveVer";  ///< Look smoothing.

// What the menu hands to a level.
constexpr char nCapitulo[] = "nCapitulo";      ///< Chapter.
constexpr char loadMision1[] = "loadMision1";  ///< 0 story, 1 secretary mission, 2 lord mission.
constexpr char Reto[] = "Reto";                ///< Challenge mode.

// Progress.
constexpr char MisionDone[] = "MisionDone";  ///< Missions finished, 0 to 2.
constexpr char getmision[] = "getmision";    ///< The victory ending was reached.
constexpr char christmasMissionComplete[] = "christmasMissionComplete";
constexpr char Mision2[] = "Mision2";    ///< The machine of the lord mission was destroyed.
constexpr char weaponOk[] = "weaponOk";  ///< The cyborg was defeated.
constexpr char coinCthu[] = "coinCthu";  ///< Number of coins collected.
constexpr char Saco[] = "Saco";          ///< The coin bag was found.
constexpr char tengoDetonador[] = "tengoDetonador";
constexpr char currentLevel[] = "currentLevel";  ///< Mirrored in the cloud save.
constexpr char bestScore[] = "bestScore";        ///< Mirrored in the cloud save.

// Front end.
constexpr char DiaCogido[] = "DiaCogido";      ///< Daily rewards claimed, 0 to 7.
constexpr char lastClaimed[] = "lastClaimed";  ///< Text: UTC time of the last claim.
constexpr char NameSion[] = "NameSion";        ///< Text: the name typed in the daily-reward panel.
constexpr char Rated[] = "Rated";
constexpr char Edad[] = "Edad";  ///< Present once the age gate was passed.
constexpr char noads[] = "noads";

/// The key of daily reward 0 to 6, "Rwa0" to "Rwa6". It holds kRewardOwned once that reward is owned.
inline std::string dailyReward(int index) { return "Rwa" + std::to_string(index); }
constexpr int kRewardOwned = 3;

}  // namespace vant::prefKeys
