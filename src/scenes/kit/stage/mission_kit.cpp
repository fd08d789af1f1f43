/*
 * Builds what the photo missions need: a second camera under the player's own, its viewfinder,
 * flash, shutter and print, and a meter for annoyance. addMissionKit creates the GestorMision
 * first, and the helpers then write the parts they build into its fields. The viewfinder, print,
 * shutter and meter start inactive. Two control buttons lead back to the manager, one to OpenFrame
 * and one to TomaFotos. The stage's cinema, game and player have to be filled in beforehand.
 */
#include "common/layers.h"
#include "common/preference_keys.h"
#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "platform/animation.h"
#include "platform/preferences.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/light.h"
#include "player/camera/CamController.h"
#include "scenes/kit/stage/stage_parts.h"

namespace vant {

using namespace style;

namespace {

constexpr float kViewfinderSide = 440;
/// What the viewfinder spans of the usual view.
constexpr float kPhotoFieldOfView = 38.9f;
constexpr float kBracketLength = 56;
constexpr float kBracketWidth = 4;
constexpr float kFlashSeconds = 0.1f;
constexpr float kAnnoyanceSteps = 10;

Object& addViewfinder(Object& screen) {
    Object& frame = at(screen.addChild("Viewfinder"), anchor::center, {}, Vec2(kViewfinderSide));
    Picture& outline = wash(frame, "Outline", colors::clear);
    outline.borderWidth = 1;
    outline.borderColor = kText.withAlpha(0.35f);
    // Each corner gets a lying bar of 56 by 4 and a standing one of 4 by 56. Both are anchored to
    // the corner itself, so they meet in an L that opens inwards.
    for (const Vec2& corner : {anchor::topLeft, anchor::topRight, anchor::bottomLeft, anchor::bottomRight}) {
        at(wash(frame, "Bracket", kText), corner, {}, {kBracketLength, kBracketWidth});
        at(wash(frame, "Bracket", kText), corner, {}, {kBracketWidth, kBracketLength});
    }
    at(wash(frame, "Lamp", kDanger), anchor::topRight, {-20, -20}, Vec2(16)).cornerRadius = 8;
    frame.setActive(false);
    return frame;
}

void addPolaroid(GestorMision& missions, Object& screen) {
    Object& polaroid = screen.addChild("Polaroid");
    wash(polaroid, "Flash", colors::clear);
    Picture& paper = at(wash(polaroid, "Print", Color::hex(0xf3efe4)), anchor::center, {}, {344, 404});
    paper.cornerRadius = kCornerRadius;
    // The photograph is 300 wide on paper of 344, so 22 is left at each side and at the top, and
    // 404 - 322 = 82 below, as on an instant print.
    missions.myPhoto = at(wash(paper.object(), "Photo", colors::white), anchor::top, {0, -22}, Vec2(300));

    // The print rises from below in 0.45 s, stays in the middle until 1.95 and has dropped out of
    // view again by 2.3, the length of the clip.
    const Clip develop =
        Clip("Develop", 2.3f)
            .move("Print", {{0, {0, -620, 0}}, {0.45f, {}, Ease::Out}, {1.95f, {}}, {2.3f, {0, -620, 0}, Ease::In}})
            .turn("Print", {{0, {0, 0, 14}}, {0.45f, {0, 0, -4}, Ease::Out}, {2.3f, {0, 0, -7}}})
            .drive("Flash", [](Object& flash, float time) {
                // Starts at 0.8 and is gone after 0.3 s; halfway, at 0.15, it is 0.4. The clamp
                // keeps it at 0 for the rest of the clip.
                flash.get<Picture>()->color = colors::white.withAlpha(0.8f * clamp01(1 - time / 0.3f));
            });
    missions.frame = polaroid.add<Animator>();
    // The first state has no clip, so the print rests until the trigger comes.
    missions.frame->addState("Ready");
    missions.frame->addState(develop);
    // With no fade and a restart allowed, a photograph taken while the last print is still showing
    // begins the clip again from its first frame.
    missions.frame->addTransition({.to = "Develop", .trigger = "hacerfoto", .fade = 0, .restarts = true});
    missions.polaroid = polaroid;
    polaroid.setActive(false);
}

/// It lights the photograph, so it has to hear of the press before the manager does.
void addFlash(Object& camera, Button& shutter) {
    auto& flash = camera.addChild("Flash").add<Light>();
    flash.color = Color::hex(0xfff4e6);
    flash.range = 11;
    flash.intensity = 1.2f;
    flash.enabled = false;
    // The light goes on within the click and off 0.1 s later, so it is still on when the listeners
    // added after this one take their turn.
    shutter.clicked.add(flash, [&flash] {
        flash.enabled = true;
        flash.callLater("off", kFlashSeconds, [&flash] { flash.enabled = false; });
    });
}

void addPhotoCamera(GestorMision& missions, const PlayerKit& player) {
    missions.Cam = player.camera->object().addChild("PhotoCamera").add<Camera>();
    missions.Cam->fieldOfView = kPhotoFieldOfView;
    // Takes over the layers as they are now; a later change to the player's view doesn't reach
    // this camera.
    missions.Cam->layers = player.view->layers;
    missions.Cam->enabled = false;
    missions.myMenu = player.hud;

    // Among the controls, so that all of it goes when they do.
    Object& screen = player.controlsCanvas->object();
    missions.frameTomas = addViewfinder(screen);
    addPolaroid(missions, screen);

    Button& takeOut =
        addControlButton(*player.controls, "TakeOutCamera", Icon::Camera, "Stage/camera", Key::X, PadButton::Left);
    at(takeOut, anchor::topRight, {-24, -128}).clicked.add(missions, &GestorMision::OpenFrame);
    // Read once, while the scene is built: in the story the button starts hidden, in the other
    // modes it is there from the start.
    takeOut.object().setActive(prefs::getInt(prefKeys::loadMision1) != GestorMision::kStory);
    missions.SacaCAmara = takeOut.object();
    // Lies on the button that takes the camera out, so it is hidden along with it.
    missions.quitaFoto = icon(takeOut.object(), Icon::Blocked, 66, kDanger);
    missions.quitaFoto->enabled = false;

    Button& shutter = addControlButton(*player.controls, "Shutter", Icon::Ring, "Stage/shutter", MouseButton::Left,
                                       PadButton::RightTrigger);
    addFlash(missions.Cam->object(), shutter);
    at(shutter, anchor::topRight, {-140, -128}).clicked.add(missions, &GestorMision::TomaFotos);
    shutter.object().setActive(false);
    missions.tomaFotos = shutter.object();
}

void addAnnoyanceMeter(GestorMision& missions, Object& controls) {
    Object& meter = at(controls.addChild("AnnoyanceMeter"), anchor::bottom, {0, 36}, {340, 48});
    at(hudText(meter, "Stage/annoyance", kCaptionSize), anchor::top, {}, {340, 26});
    Picture& track = at(wash(meter, "Track", kControl), anchor::bottom, {}, {340, 14});
    track.borderWidth = 1;
    track.borderColor = kMutedText;
    auto& slider = track.object().add<Slider>();
    // The bar only displays a value: the player can't drag it, and it keeps its own colours.
    slider.interactable = slider.tintsItself = false;
    slider.setRange(0, kAnnoyanceSteps);
    slider.fill = rectOf(wash(track.object(), "Fill", kAccent).object());
    meter.setActive(false);
    // The field gets the outer object, not the slider, so that the caption and the bar are
    // switched together.
    missions.sliderMolestar = meter;
}

}  // namespace

void addMissionKit(LevelStage& stage) {
    auto& missions = createObject("Missions").add<GestorMision>();
    stage.missions = missions;
    missions.mCine = stage.cinema;
    missions.msgEndVideos = stage.game->msgEndVideos->object();
    addPhotoCamera(missions, stage.player);
    addAnnoyanceMeter(missions, *stage.player.controls);
}

}  // namespace vant
