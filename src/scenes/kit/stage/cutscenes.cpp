/*
 * Turns a cutscene script into a player object with the signals that a level needs: opening,
 * music, subtitles and closing. A cutscene is then reached in one of two ways, through a slot of
 * the cinema object or through a number that an event announces. The last two functions make
 * endings that can be run when a cutscene has finished. All signals have to be on the script
 * before it is moved into its player.
 */
#include "scenes/kit/stage/cutscenes.h"

#include "flow/cutscenes/AssignCam.h"
#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "platform/audio.h"
#include "scenes/kit/stage/Projectionist.h"

namespace vant {

namespace {

/// From a cutscene's end signal to its end action.
constexpr float kClosingSeconds = 1.41f;

CutscenePlayer& addPlayerFor(const LevelStage& stage, Cutscene script, const CutsceneOptions& options) {
    const Ref<Projectionist> projectionist = stage.projectionist;
    // A script of 10 seconds closes at 8.59; one shorter than the closing time closes at 0.
    const float closingTime = std::max(script.length() - kClosingSeconds, 0.0f);
    script.signal(0, projectionist, &Projectionist::open).holdLastShot();
    // Copies the clip's name, because the options may be gone when the signal fires.
    if (!options.music.empty()) script.signal(0, [clip = options.music] { music::triggerClip(clip); });
    for (const Subtitle& subtitle : options.subtitles) {
        script.signal(subtitle.at, projectionist, &Projectionist::showSubtitle, subtitle.key);
    }
    // With an ending of its own, the cutscene just covers the screen here and the ending runs on
    // `finished`. Without one, this signal also tells the game to end it.
    script.signal(closingTime, projectionist,
                  options.ending ? &Projectionist::cover : &Projectionist::endCodedCutscene);

    auto& player = createObject("Cutscene").add<CutscenePlayer>();
    player.cutscene = std::move(script);
    if (options.ending) {
        // Added ahead of the ending, so that the player is stopped first.
        player.finished.add(player, &CutscenePlayer::stop);
        player.finished.add(options.ending);
    }
    return player;
}

/// The level's intro gives way while the screen is still covered, so that only one of the two ends and counts day 1.
void handOverToMission(const LevelStage& stage) {
    // Without missions, or in the story, the intro plays on.
    if (!stage.missions || stage.missions->Mision == GestorMision::kStory) return;
    stage.cinema->director->stop();
    if (stage.missions->Mision == GestorMision::kSecretaryMission) {
        stage.cinema->PlaynMision1();
    } else {
        stage.cinema->PlaynMision2();
    }
}

}  // namespace

CutscenePlayer& addCutscene(const LevelStage& stage, CutsceneSlot slot, Cutscene script,
                            const CutsceneOptions& options) {
    // The director slot holds the level's intro, the one cutscene that may hand over to a mission.
    if (slot == &GesTimeLine::director) {
        stage.cinema->saltaCine = false;
        script.showDuring(0, Projectionist::kCoverSeconds, stage.projectionist->curtain);
        // Fires just as the curtain's one second is over. The stage is captured as a copy, so its
        // missions must be set before this call to be seen here.
        script.signal(Projectionist::kCoverSeconds, [stage] { handOverToMission(stage); });
    }
    CutscenePlayer& player = addPlayerFor(stage, std::move(script), options);
    (*stage.cinema).*slot = player;
    return player;
}

CutscenePlayer& addCutscene(const LevelStage& stage, int instancedCode, Cutscene script,
                            const CutsceneOptions& options) {
    CutscenePlayer& player = addPlayerFor(stage, std::move(script), options);
    const Ref<Object> sequence = player.object();
    // Off until its number is announced, so that the cutscene does not start with the level.
    sequence->setActive(false);
    sequence->add<AssignCam>().mDirector = player;
    stage.cinema->codeStarted.add(player, [instancedCode, sequence, cinema = stage.cinema](int code) {
        // Each numbered cutscene hears all the announcements and picks out its own.
        if (code != instancedCode) return;
        // Set before the object is switched on, so that whatever wakes with it finds the current
        // sequence.
        cinema->cutSceneInstanced = sequence;
        sequence->setActive(true);
    });
    // Takes no notice of which number ended: all the numbered sequences are switched off, which
    // changes nothing for those already off.
    stage.cinema->codeEnded.add(sequence, &Object::setActive, false);
    return player;
}

std::function<void()> endsRunWith(const LevelStage& stage, std::string key) {
    // Copies the stage and the key, as the ending runs long after this call has returned.
    return [stage, key] { showEnding(stage, key); };
}

std::function<void()> returnsToPlay(const LevelStage& stage, std::string key) {
    return [game = stage.game, key] { game->ComunFin(key); };
}

}  // namespace vant
