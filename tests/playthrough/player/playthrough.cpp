/*
 * Starts the program and gives a test its steps for waiting, pressing and choosing. Waits for a
 * condition go through waitUntil, which plays frames until it holds or ends in giveUp, and that
 * throws Stuck with the time and place. Choosing and pressing clear adverts and prompts out of the
 * way before they hand over to the controller. One of the launches has to come first, since they
 * make that controller.
 */
#include "playthrough/player/playthrough.h"

#include "common/scene_names.h"
#include "flow/game/GameGestor.h"
#include "platform/device.h"
#include "platform/input.h"
#include "platform/localization.h"
#include "platform/renderer.h"
#include "platform/scene_loading.h"
#include "platform/ui.h"
#include "player/core/TarniPlayer.h"
#include "player/interaction/InteractionManagerScript.h"
#include "scenes/catalog.h"
#include "support/player_input.h"

namespace vant {
namespace {

// Parents come before their children in the result. An inactive object hides everything below it,
// whatever the children's own state.
void collectNamed(const std::vector<Object*>& objects, const std::string& name, Refs<Object>& found) {
    for (Object* object : objects) {
        if (!object->isActive()) continue;
        if (object->name == name) found.push_back(object);
        collectNamed(object->children(), name, found);
    }
}

}  // namespace

Refs<Object> Target::candidates() const {
    Refs<Object> found;
    if (!object_) collectNamed(rootObjects(), name_, found);
    // The optional tells whether the target was given as an object, the reference whether it still
    // holds one. Such a target never falls back to its name.
    if (object_ && *object_ && (*object_)->isActive()) found.push_back(*object_);
    return found;
}

Playthrough::~Playthrough() {
    snapshot("end");
    screen_.reset();
}

void Playthrough::restartWith(Controls controls) {
    // The new run may have another screen size; snapshot makes a fresh screen when it next needs
    // one.
    screen_.reset();
    // A value that does not begin with a number makes std::stoull throw.
    if (const char* seed = std::getenv("VANTORKESH_SEED")) options.seed = std::stoull(seed);
    // The PC edition is played with any of the devices, so a test that has asked for it keeps it.
    if (options.device != DeviceKind::PcStore) {
        options.device = controls == Controls::Touch ? DeviceKind::Phone : DeviceKind::Desktop;
    }
    // The seed and the device are settled before the restart. The controller is made after it,
    // because a Gamepad feeds input as soon as it is made.
    restartWorld();
    controller_ = Controller::make(controls);
}

void Playthrough::launchInto(std::function<void()> buildScene, Controls controls) {
    constexpr char kName[] = "Trial";
    restartWith(controls);
    registerScene({kName, std::move(buildScene)});
    loadScene(kName);
    waitForScene(kName);
}

void Playthrough::launch(Controls controls) {
    restartWith(controls);
    registerGameScenes();
    loadScene(sceneNames::MainMenu);
    waitForScene(sceneNames::MainMenu);
}

void Playthrough::giveUp(std::string_view problem) const {
    std::string where = fmt::format("at {:.1f} s in '{}'", timeInScene(), currentSceneName());
    // A problem can arise in the menu, where there is no player to locate and no hint line.
    if (TarniPlayer::Instance)
        where += fmt::format(", standing at ({:.2f}, {:.2f}, {:.2f})", feet().x, feet().y, feet().z);
    if (GameGestor::Instance) where += fmt::format(", hint line \"{}\"", GameGestor::Instance->pistas->text);
    throw Stuck(fmt::format("{} ({})", problem, where));
}

void Playthrough::waitUntil(std::string_view what, const std::function<bool()>& condition, float limit) {
    logInfo("> waiting for {}", what);
    if (!stepUntil(condition, limit)) giveUp(fmt::format("waited {} s in vain for {}", limit, what));
}

void Playthrough::waitForScene(std::string_view name) {
    waitUntil(fmt::format("the scene '{}'", name), [&] { return currentSceneName() == name; });
    // Lets the new scene run a little before the caller looks for anything in it.
    stepFrames(2);
}

void Playthrough::waitForControl(float limit) {
    waitUntil(
        "control", [this] { return hasControl(); }, limit);
    dealWithInterruption();
}

void Playthrough::waitForText(std::string_view key, float limit) {
    waitUntil(
        fmt::format("the text '{}'", key), [&] { return bool(hands::findShownText(translate(key))); }, limit);
}

void Playthrough::snapshot(std::string_view name) {
    const char* folder = std::getenv("VANTORKESH_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    if (!screen_) screen_.emplace(device::screenSize());
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Names of parameterized tests contain slashes, which a path would take for folders: Walks/1
    // becomes Walks-1.
    std::ranges::replace(test, '/', '-');
    // Six digits for the frame keep a test's pictures in the order of play when sorted by name.
    screen_->save(fmt::format("{}/{}-{:06}-{}.png", folder, test, frameNumber(), name));
}

Ref<Object> Playthrough::usableControl(const Target& control) const {
    // Several objects may share the name; the first usable one wins, so a greyed-out namesake does
    // not stand in the way.
    for (const Ref<Object>& object : control.candidates()) {
        const Ref<Control> widget = object->get<Control>();
        if (widget && widget->isUsable()) return object;
    }
    return {};
}

bool Playthrough::canChoose(const Target& control) const { return bool(usableControl(control)); }

void Playthrough::choose(const Target& control, float limit) {
    /// Nobody presses a button in the frame in which it appears, and screens slide into place.
    constexpr float kReactionSeconds = 0.1f;
    waitUntil(
        fmt::format("the control '{}'", control.name()), [&] { return canChoose(control); }, limit);
    stepSeconds(kReactionSeconds);
    // Looked up again, since the control may have been replaced or disabled during the pause.
    const Ref<Object> object = usableControl(control);
    if (!object) giveUp(fmt::format("'{}' went away before it could be pressed", control.name()));
    const Ref<Panel> panel = object->getInParents<Panel>();
    // A control on the front panel has nothing over it, and may belong to the rating prompt
    // itself, which must then stay up.
    if (!panel || panel != frontPanel()) dealWithInterruption();
    controller_->choose(*object);
}

void Playthrough::type(std::string_view text) {
    waitUntil("the text keyboard", isTextKeyboardShown, 10);
    stepFrames(2);
    controller_->type(text);
    stepFrames(2);
}

void Playthrough::press(Verb verb) {
    dealWithInterruption();
    controller_->press(verb);
}

void Playthrough::use(const Target& thing) {
    approach(thing);
    press(Verb::Use);
}

void Playthrough::store(const Target& item) {
    // Something may have come between picking it up and storing it.
    const Ref<Object> held = InteractionManagerScript::Instance->currentHeldObject;
    if (held && held->name == item.name()) return press(Verb::Store);

    approach(item);
    // Remembered before any press, because the item may no longer be in view afterwards.
    const Ref<Object> lookedAt = InteractionManagerScript::Instance->GetLookedAtObject();
    const auto isStored = [&] { return !lookedAt || !lookedAt->isActive(); };
    if (!InteractionManagerScript::Instance->HasObjectInHand()) press(Verb::Use);
    // Use alone may already have put the item away, so Store is pressed only while it is still
    // active.
    if (!isStored()) press(Verb::Store);
    if (!isStored()) giveUp(fmt::format("'{}' would not go into the inventory", item.name()));
}

// Counts plays, not repeats: with 3, the third catch goes on to the test. Robbed is a Caught and
// is replayed too, while any other Stuck passes straight through. The stretch starts from wherever
// he then stands.
void Playthrough::persist(const std::function<void()>& stretch, int attempts) {
    for (int attempt = 1;; ++attempt) {
        try {
            return stretch();
        } catch (const Caught&) {
            if (attempt == attempts) throw;
            // Either control comes back by itself or the game waits for Continue.
            waitUntil("the next day", [this] { return hasControl() || canChoose("Continue"); });
            if (canChoose("Continue")) choose("Continue");
            waitForControl();
        }
    }
}

}  // namespace vant
