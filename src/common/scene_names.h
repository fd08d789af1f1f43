#pragma once

namespace vant::sceneNames {

constexpr char MainMenu[] = "MainMenu";
constexpr char Escena[] = "Escena";  ///< The Office or the Hive, by the stored chapter.
constexpr char Christmas[] = "Christmas";
constexpr char EscenaFinal[] = "EscenaFinal";

}  // namespace vant::sceneNames
