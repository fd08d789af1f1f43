#pragma once

// Cutscenes that fit the game's managers. Write only what is seen and heard; the camera rig, the cinema background,
// the end signal and the skip button are seen to here.
//
//     addCutscene(stage, &GesTimeLine::cineReunio, Cutscene(12).shot(0, ...), {.subtitles = {{1, "Office/meeting1"}}});
//     addCutscene(stage, &GesTimeLine::finVideoCar, script, {.ending = endsRunWith(stage, "Office/end/car")});
//     addCutscene(stage, &GesTimeLine::videoAlarm, script, {.ending = calls(stage.game, &GameGestor::FinAlarma)});
//
// The screen is covered in the last 1.41 s of a script, and in the first second of one that is played at the moment
// when cutscene mode begins.

#include "flow/cutscenes/GesTimeLine.h"
#include "platform/cutscene.h"
#include "scenes/kit/figures/figures.h"
#include "scenes/kit/stage/stage.h"

namespace vant {

struct Subtitle {
    float at = 0;
    std::string key;  ///< An empty one clears the line.
};

struct CutsceneOptions {
    std::vector<Subtitle> subtitles;
    /// What follows a cutscene that has no code, once the screen is covered. One that has a code takes none: it ends
    /// in TerminaCinema.
    std::function<void()> ending;
    /// A clip of the playlist to start with.
    std::string music;
};

using CutsceneSlot = Ref<CutscenePlayer> GesTimeLine::*;

/// Puts the script in that field of the cutscene manager. In a mission, the intro hands over to the mission's.
CutscenePlayer& addCutscene(const LevelStage& stage, CutsceneSlot slot, Cutscene script,
                            const CutsceneOptions& options = {});
/// For codes 9 and 10, which PonCinematica leaves to the scene to play.
CutscenePlayer& addCutscene(const LevelStage& stage, int instancedCode, Cutscene script,
                            const CutsceneOptions& options = {});

/// The game over of any level, on a set of its own: the player at a screen for good, and that boss behind him.
void addDeathCutscene(const LevelStage& stage, Character boss);

// Endings.

/// The text of that key and the end buttons.
std::function<void()> endsRunWith(const LevelStage& stage, std::string key);
/// Back to play, with the text of that key on the hint line.
std::function<void()> returnsToPlay(const LevelStage& stage, std::string key = {});
template <class Target, class Owner>
std::function<void()> calls(Ref<Target> target, void (Owner::*operation)()) {
    return [=] { ((*target).*operation)(); };
}

}  // namespace vant
