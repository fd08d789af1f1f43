/*
 * Builds a short timed scene in which staff walk out of a door, a watcher appears above and the
 * screen closes with thanks. buildClosingScene creates one Cutscene and passes it to addCamera,
 * sendStaffHome, revealWatcher and addLettering, which each add events on the same clock. The
 * finished script is then moved into a CutscenePlayer that starts when enabled. A LoadScene
 * pointed at the main menu handles the way out, and the skip button and the cancel event call it
 * early.
 */
#include "scenes/final/closing_scene.h"

#include "common/scene_names.h"
#include "flow/loading/CountdownTimer.h"
#include "flow/loading/LoadScene.h"
#include "platform/audio.h"
#include "platform/cutscene.h"
#include "platform/level.h"
#include "platform/renderer.h"
#include "scenes/kit/effects/showpieces.h"
#include "scenes/kit/figures/figures.h"
#include "scenes/kit/sound/playlists.h"
#include "scenes/kit/stage/long_lived.h"
#include "scenes/kit/style/style.h"

namespace vant {

namespace {

/// LoadScene leaves after 10 s, and takes a moment over it.
constexpr float kSeconds = 10.5f;
// Both are seconds into the script. The camera move, the reveal, the caption and the curtain are
// timed from them, so shifting one keeps its events together.
constexpr float kTwist = 5.8f, kThanks = 8.3f;
constexpr int kLeavers = 6;
constexpr float kLetterboxHeight = 84;

void addCountdown(const Marker& place) {
    Object& clock = createObject("Countdown", place.position, place.rotation * euler(0, 180, 0));
    auto& digits = clock.add<Text3D>();
    digits.style.size = 1.05f;
    digits.style.bold = true;
    digits.color = Color::hex(0xff5038);
    clock.add<CountdownTimer>().tmpText = digits;
}

void sendStaffHome(Cutscene& script, const Marker& door) {
    for (int number = 0; number < kLeavers; ++number) {
        // Alternates sides and widens with the number: -0.7, 0.95, -1.2, 1.45, -1.7, 1.95.
        const float side = (number % 2 ? 1 : -1) * (0.7f + 0.25f * float(number));
        // The queue starts 1.2 apart, at 3.4, 2.2, 1.0, -0.2, -1.4 and -2.6 along the door's axis,
        // so the later leavers begin behind the doorway.
        const Vec3 from = door.pointAt({side * 0.3f, 0, 3.4f - 1.2f * float(number)});
        Object& worker = createObject("Leaver", from, door.rotation);
        addFigure(worker, officeWorker(number));
        // The bend brings a leaver through the opening before he spreads out. The end point is
        // measured from his own start, so the gaps in the queue remain at the end of the walk.
        const Vec3 bend = door.pointAt({side * 0.5f, 0, 4}), away = from + door.rotation * Vec3(side * 1.6f, 0, 13);
        script.walk(0, kSeconds, worker, {from, bend, away});
    }
}

void revealWatcher(Cutscene& script, const Level& level) {
    Object& watcher = level.objectAt("watcher");
    addFigure(watcher, Character::OfficeBoss);
    Object& emblem = level.objectAt("emblem");
    addEmblem(emblem, 1.3f);
    // Both objects belong to the level and are switched off here, after they have been given their
    // looks. The script switches them on together at kTwist.
    emblem.setActive(false);
    watcher.setActive(false);
    script.show(kTwist, emblem)
        .show(kTwist, watcher)
        .sound(kTwist, "hypnofx")
        .act(kTwist + 0.6f, watcher, "wave")
        .sound(kThanks, "BossLaugh");
}

void addCamera(Cutscene& script, const Marker& door) {
    Object& eye = createObject("MainCamera");
    addShowCamera(eye).background = Color::hex(0xc89890);
    eye.add<CameraRig>();
    const auto spot = [&](float x, float y, float z) { return Spot(door.pointAt({x, y, z})); };
    // The second shot starts at 3.8 and blends for 2.4, so the camera settles at 6.2, shortly
    // after the watcher appears at 5.8. Moving kTwist moves the shot with it.
    script.shot(0, {.from = spot(0.4f, 1.1f, 10.5f), .to = spot(0, 1.9f, 11.5f), .lookAt = spot(0, 2.6f, 0)})
        .shot(kTwist - 2,
              {.from = spot(0, 6.2f, 8.6f), .to = spot(0, 6.4f, 7.6f), .lookAt = spot(0, 5.8f, 0), .blend = 2.4f})
        .holdLastShot();
}

void addLettering(Cutscene& script, LoadScene& wayOut) {
    using namespace style;
    Object& root = page(screen("ClosingScreen", 0), "Closing");
    Object& bar = wash(root, "Letterbox", colors::black).object();
    rectOf(bar).span(anchor::bottomLeft, anchor::bottomRight, {.top = -kLetterboxHeight});
    Label& line = at(text(bar, "Closing/home"), anchor::center, {}, {800, kLetterboxHeight});
    line.style.size = kHeadingSize;

    Picture& curtain = wash(root, "Curtain", colors::black);
    Label& thanks = at(title(root, "Closing/thanks"), anchor::center, {}, {1100, 90});
    thanks.object().setActive(false);
    Button& skip = iconButton(safeArea(root), "Skip", Icon::Skip, kRowHeight);
    // Half the difference between bar and button goes below the button, which centres it
    // vertically in the letterbox.
    at(skip, anchor::bottomRight, {-kPadding, (kLetterboxHeight - kRowHeight) / 2})
        .clicked.add(wayOut, &LoadScene::CargaEscena);
    root.get<Panel>()->cancelled.add(wayOut, &LoadScene::CargaEscena);

    // The curtain clears during the first second and closes from 8.3 to 9.5. The thanks appear at
    // 8.7, when it is a third closed, and about a second of full black is left before kSeconds.
    // The lambdas hold a Ref by value because the local reference ends with this function.
    script.during(0, 1, [curtain = Ref(curtain)](float share) { curtain->color.a = 1 - share; })
        .signal(kTwist, line, &Label::setKey, std::string("Closing/almost"))
        .during(kThanks, kThanks + 1.2f, [curtain = Ref(curtain)](float share) { curtain->color.a = share; })
        .show(kThanks + 0.4f, thanks.object());
}

}  // namespace

void buildClosingScene() {
    addLongLivedManagers();
    // The time scale outlasts a scene, so a slowed or paused one would otherwise carry over and
    // upset the timing here.
    setTimeScale(1);
    setSoundtrack(Soundtrack::Closing);
    const Level& level = loadLevel("final");
    addCountdown(level.marker("countdown"));

    Object& director = createObject("Closing");
    auto& wayOut = director.add<LoadScene>();
    wayOut.escenaName = sceneNames::MainMenu;

    Cutscene script(kSeconds);
    script.signal(0, [] { music::startPlaylist("Jugando"); });
    addCamera(script, level.marker("door"));
    sendStaffHome(script, level.marker("door"));
    revealWatcher(script, level);
    addLettering(script, wayOut);
    auto& player = director.add<CutscenePlayer>();
    // The script is moved away here, so whatever adds to it has to run before this line.
    player.cutscene = std::move(script);
    player.playOnEnable = true;
}

}  // namespace vant
