#pragma once

#include "playthrough/player/controller.h"
#include "support/test_screen.h"
#include "support/world_test.h"

namespace vant {

/// 30, the rate of a first launch, or 60 with VANTORKESH_FRAME_RATE=60.
int chosenFrameRate();
/// Stores the quality that plays the levels at the chosen rate, as a player who has raised it leaves it stored, unless
/// a quality is stored already.
void storeChosenQuality();

/// Thrown out of a walk or a use when an enemy catches the player.
struct Caught : Stuck {
    using Stuck::Stuck;
};

/// Thrown out of a walk when a catch that costs no day, such as the secretary's spray, takes what he carried. It is
/// given back a few seconds later, where he stood.
struct Robbed : Caught {
    using Caught::Caught;
};

/// An object, given by its name or as itself.
class Target {
public:
    Target(const char* name) : name_(name) {}
    Target(std::string name) : name_(std::move(name)) {}
    Target(Object& object) : name_(object.name), object_(object) {}
    Target(Component& component) : Target(component.object()) {}
    template <class T>
    Target(Ref<T> reference) : Target(*reference) {}

    const std::string& name() const { return name_; }
    /// Every active object of that name; or the one object, while it is active.
    Refs<Object> candidates() const;

private:
    std::string name_;
    std::optional<Ref<Object>> object_;
};

/// Plays the shipped game from the main menu with a player's inputs alone. It reads the world to find its way, and
/// never changes it. What cannot be done throws Stuck, which fails the test and says where the player stood.
///
/// VANTORKESH_SEED=N plays with another seed. VANTORKESH_FRAME_RATE=60 plays the levels at 60 frames a second, as
/// somebody who has raised the quality does; without it they run at 30, as on a first launch. VANTORKESH_SHOTS=FOLDER
/// saves a picture at each snapshot() and at the end. VANTORKESH_TEST_LOG=1 prints each step among the game's own log.
class Playthrough : public WorldTest {
protected:
    ~Playthrough() override;

    /// Starts the program, or starts it again with what it has stored, and waits for the main menu.
    void launch(Controls controls = Controls::KeyboardAndMouse);
    /// Starts it in a scene of the test's own, to try one thing by itself.
    void launchInto(std::function<void()> buildScene, Controls controls);
    Controller& controller() { return *controller_; }

    // Waiting.

    void waitUntil(std::string_view what, const std::function<bool()>& condition, float limit = 60);
    void waitForScene(std::string_view name);
    /// Until the player can move and look.
    void waitForControl(float limit = 120);
    /// Until a label shows the text of that key.
    void waitForText(std::string_view key, float limit = 60);
    void snapshot(std::string_view name);

    // The interface.

    /// Waits for the control to be usable and presses it.
    void choose(const Target& control, float limit = 30);
    bool canChoose(const Target& control) const;
    /// Waits for the text keyboard, enters the text and confirms it.
    void type(std::string_view text);
    /// Presses a collider in the world: with the pointer when it is free, or else by facing it and using.
    void poke(const Target& collider);

    /// Opens the dropdown and picks its option of that number.
    void chooseOption(const Target& dropdown, int index);
    /// Sits through an advert and puts off the rating prompt, if one is up. Walks, looks and presses do so by
    /// themselves. True if there was one.
    bool dealWithInterruption();
    /// Presses the button of the hints panel and watches its video.
    void askForHint(const std::string& key);
    /// Asks for that hint, and sees its line lead from his feet round the walls to within 2 m of the goal.
    void expectGuideLineTo(const std::string& hint, Vec3 goal);

    // Ways from the main menu's first page into a level. Each ends when the level has loaded.

    void startOffice(int difficulty);
    void startHive(int difficulty);
    void startChristmas(int difficulty);
    void startSecretaryMission();
    /// Watches the videos that unlock it, if it is locked.
    void startLordMission();
    void startChallenge();

    // The body.

    Vec3 feet() const;
    bool hasControl() const;
    /// Follows a path, opening shut doors and ducking through vents. It also ends when a cutscene takes over.
    void walkTo(Vec3 place, float within = 0.35f);
    void walkTo(const Target& place, float within = 0.35f);
    /// Where no path leads: into an elevator's cabin and out again.
    void walkStraightTo(Vec3 place);
    void face(Vec3 point);
    void crouch(bool down);
    void press(Verb verb);
    /// Walks to where the thing can be used from and looks at it. Of several of one name, the nearest.
    void approach(const Target& thing);
    /// Approaches and uses: picks up, opens, activates, hides in.
    void use(const Target& thing);
    /// Picks it up and sees that it ends in the inventory.
    void store(const Target& item);
    /// Throws what he holds, aiming above the point by the drop of something that leaves at `speed` m/s.
    void throwAt(Vec3 point, float speed = 8);

    /// Plays a stretch again, once the next day has begun, whenever he is caught during it.
    void persist(const std::function<void()>& stretch, int attempts = 3);

    bool running = true;
    /// Called before every frame of a walk: the place for watching out for enemies. It may walk and press too.
    std::function<void()> onTheWay;
    /// Calls it, unless it is running already.
    void watchOut();

private:
    struct Vantage {
        Vec3 stand;
        Vec3 aim;
        Ref<Object> thing;
        float cost = 0;
        bool crouched = false;
    };

    void restartWith(Controls controls);
    [[noreturn]] void giveUp(std::string_view problem) const;
    void startChapter(const char* entry, int difficulty, const char* scene);
    void checkNotCaught(std::string_view doing);
    /// What a walk began with in his hands is still there, unless a catch has taken it.
    void checkStillHolds(const Ref<Object>& carried, std::string_view doing);
    Ref<Object> usableControl(const Target& control) const;
    Vec2 turnToward(Vec3 point) const;
    void stepToward(Vec3 corner, float remaining);
    bool openDoorOnTheWay(Vec3 corner);
    std::vector<Vantage> vantagesOf(const Target& thing) const;

    std::unique_ptr<Controller> controller_;
    std::optional<TestScreen> screen_;
    bool watchingOut_ = false;
};

}  // namespace vant
