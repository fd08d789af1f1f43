/*
 * Assembles what the levels share, by passing one LevelStage through a chain of steps that fill in
 * its fields and read those set before. The player and the director come first, then the game
 * manager, then the cinema and the screens, so moving a step up can leave it with an empty
 * reference. The finished stage is returned by value, and a level later hands it back to end the
 * run.
 */
#include "scenes/kit/stage/stage.h"

#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "enemies/director/GestorIA.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/cutscenes/GestorCutScn.h"
#include "flow/cutscenes/GestorFrases.h"
#include "flow/game/ChristmasGestor.h"
#include "flow/game/GestorPistas.h"
#include "flow/loading/LoadScene.h"
#include "flow/sound/SoundManager.h"
#include "frontend/adverts/AdsGestion.h"
#include "frontend/rewards/GestorReward.h"
#include "platform/cutscene.h"
#include "platform/localization.h"
#include "platform/physics/collider.h"
#include "platform/preferences.h"
#include "player/camera/CamController.h"
#include "player/core/TarnCore.h"
#include "player/core/TarniPlayer.h"
#include "player/ui/UIEffects.h"
#include "scenes/kit/items/usables.h"
#include "scenes/kit/sound/playlists.h"
#include "scenes/kit/stage/long_lived.h"
#include "scenes/kit/stage/stage_parts.h"

namespace vant {

namespace {

constexpr Vec3 kSafetyNetSize{2000, 40, 2000};

/// Lies under the level and catches a player who has fallen out of it, whatever his tag.
class SafetyNet : public Component {
    void onTriggerEnter(Collider& other) override {
        // The component is looked up on the object that entered, so a dropped item falls through
        // without effect.
        if (other.object().get<TarniPlayer>()) TarnCore::Instance->FueraDeMapa();
    }
};

// A kind that is neither Office nor Hive gets the Christmas music, so a new kind needs a case of
// its own here.
Soundtrack soundtrackOf(LevelKind kind) {
    if (kind == LevelKind::Office) return Soundtrack::Office;
    return kind == LevelKind::Hive ? Soundtrack::Hive : Soundtrack::Christmas;
}

void connectPlayer(GameGestor& game, const PlayerKit& player) {
    game.elPlayer = player.player;
    game.miCamara = player.camera;
    game.pickupCamera = player.pickupCamera;
    game.ctrlDisparando = player.gun;
    game.CVControles = player.controlsCanvas;
    game.CanvasMenu = player.menuCanvas;
    game.miJoysti = player.joystick;
    game.btnCoger = player.useButton;
    game.btnTirar = player.throwButton;
    game.btnSentar = player.crouchButton;
    game.btnMenu = player.menuButton;
}

void addGameManager(LevelStage& stage, LevelKind kind) {
    // The manager blacks the overlay out as it wakes, so the overlay has to wake first.
    UIEffects& overlay = addFader("Overlay", screenOrder::Overlay, colors::black);
    Object& object = createObject("GameManager");
    if (kind == LevelKind::Christmas) stage.christmas = object.add<ChristmasGestor>();
    // In a Christmas level this finds the ChristmasGestor added just above, which is itself a
    // GameGestor, so the object never carries two managers. Other levels get a plain one.
    GameGestor& game = object.getOrAdd<GameGestor>();
    stage.game = game;
    game.StartLive = overlay;
    game.MainScene = sceneNames::MainMenu;
    game.lvOffice = kind == LevelKind::Office;
    // Both settings are copied as the stage is built. A preference changed later does not reach
    // these fields from here.
    game.getHint = prefs::getInt(prefKeys::RevealItem);
    game.wantDark = prefs::getInt(prefKeys::DarkMode);
    game.mGesPistas = object.add<GestorPistas>();
    game.mGCut = object.add<GestorCutScn>();
    game.miLoader = object.add<LoadScenAdd>();
    // The manager and the stage share this one instance, and the next line already needs it.
    game.misAds = stage.adverts = object.add<AdsGestion>();
    stage.adverts->miSalud = stage.player.health;
    stage.phrases = object.add<GestorFrases>();
    stage.rewards = object.add<GestorReward>();
    connectPlayer(game, stage.player);
}

void addCinema(LevelStage& stage) {
    Object& camera = stage.player.camera->object();
    stage.game->CameraMovie = stage.cinema = camera.add<GesTimeLine>();
    stage.cinema->miBrain = camera.add<CameraRig>();
    // The rig sits on the player's own camera, so it starts switched off and leaves the view to
    // normal play.
    stage.cinema->miBrain->enabled = false;
    stage.cinema->saltaCine = true;

    stage.game->cutsceneModeLeft.add(stage.player.player->get<TarniPlayer>(), &TarniPlayer::Visible, true);
    stage.game->cutsceneModeLeft.add(stage.director, &GestorIA::ActivaBoss);
}

}  // namespace

LevelStage addStage(const StageOptions& options) {
    // Nothing reads this object. What counts is its lifetime, which lasts until the function
    // returns; an unnamed temporary would end on this very line.
    const Wiring wiring;
    addLongLivedManagers();
    setSoundtrack(soundtrackOf(options.kind));
    createObject("SoundManager").add<SoundManager>();

    LevelStage stage{.player = addPlayer(options.player)};
    // The cinema's listener and the rating prompt both attach to the director, so it has to exist
    // before them.
    stage.director = createObject("Director").add<GestorIA>();
    addGameManager(stage, options.kind);
    addCinema(stage);
    addCaptions(stage);
    addWindows(stage);
    addHintDevices(stage);
    addAdvertBooth(*stage.game);
    if (options.kind == LevelKind::Office) {
        addOfficeControls(stage);
        addMissionKit(stage);
    }

    // The zone is placed by its centre, so half its height is taken off to put its top at the
    // lowest height. With -40 and a height of 40 the centre lies at -60 and the net reaches from
    // -40 down to -80.
    Object& net = addZone({0, options.lowestHeight - kSafetyNetSize.y / 2, 0}, kSafetyNetSize);
    net.name = "SafetyNet";
    net.add<SafetyNet>();
    return stage;
}

// The text goes in before the end buttons are asked for, because the listener in addEndScreen puts
// the game-over text into a label that is still empty.
void showEnding(const LevelStage& stage, const std::string& key) {
    Label& text = *stage.game->msgEndVideos;
    text.text = translate(key);
    text.object().setActive(true);
    stage.game->ActivaTodoEnd();
}

}  // namespace vant
