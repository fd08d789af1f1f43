#pragma once

// What every level shares: the player, the managers and everything on the screen.
//
//     const LevelStage stage = addStage({.player = {.start = level.marker("start").pose()}, .kind = LevelKind::Hive});
//     addCutscene(stage, &GesTimeLine::director, intro);   // cutscenes.h
//     addHint(stage, "Hive/hint/door", door);              // hints.h
//
// Beyond the player's own (player_kit.h), the buttons are:
//
//                      keyboard and mouse    gamepad
//     skip             Space                 south
//     hints            I                     up
//     photo camera     X                     left
//     shutter          left button           right trigger
//     elevator boost   B                     right
//     leave the car    Q                     east

#include "platform/scene.h"
#include "scenes/kit/player/player_kit.h"

namespace vant {

class AdsGestion;
class ChristmasGestor;
class GameGestor;
class GestorFrases;
class GestorIA;
class GestorMision;
class GestorPuzzle;
class GestorReward;
class ManagerHud;
class Projectionist;

namespace tarnholt {
class GesTimeLine;
}  // namespace tarnholt
using tarnholt::GesTimeLine;

/// The order of the screen's layers, from the back. The controls are 0, the HUD is 1 and the in-game menu is 300.
namespace screenOrder {
constexpr int ItemIcons = -1;
constexpr int AlarmLight = 2;
constexpr int Meters = 3;
// A puzzle's own panels belong here.
constexpr int Cinema = 100;
constexpr int Overlay = 110;
constexpr int Windows = 210;
constexpr int Captions = 220;
constexpr int HintsPanel = 230;
}  // namespace screenOrder

enum class LevelKind { Hive, Office, Christmas };

struct StageOptions {
    PlayerOptions player;
    /// The Office also gets the mission manager, the photo camera, the alarm light and the buttons of its car and
    /// elevator, and has to set its game manager's `batery`. Christmas gets the Christmas manager.
    LevelKind kind = LevelKind::Hive;
    /// A player who falls to this height is put back at the start point.
    float lowestHeight = -40;
};

/// What a level wires to. It is cheap to copy into a listener.
struct LevelStage {
    PlayerKit player;
    Ref<GameGestor> game;
    Ref<ChristmasGestor> christmas;  ///< The same manager, in that level only.
    Ref<GesTimeLine> cinema;         ///< It skips the intro until the level gives it one.
    Ref<GestorIA> director;
    Ref<GestorMision> missions;  ///< In the Office only, with its camera and meter wired.
    Ref<AdsGestion> adverts;
    Ref<GestorReward> rewards;
    Ref<GestorFrases> phrases;
    Ref<GestorPuzzle> hintPanels;
    Ref<ManagerHud> itemIcons;

    // For the rest of this kit.
    Ref<Projectionist> projectionist;
    Ref<Object> hintButtons;
};

/// Call it within a scene's build, before anything that talks to the managers as it wakes. Whenever cutscene mode is
/// left, the player is visible again and the boss is set going.
LevelStage addStage(const StageOptions& options = {});

/// Ends the run on the text of that key and the end buttons.
void showEnding(const LevelStage& stage, const std::string& key);

}  // namespace vant
