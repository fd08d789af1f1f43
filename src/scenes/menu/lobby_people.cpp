/*
 * Peoples the lobby with posed figures and runs the scare in which the lamps fail and the boss
 * draws nearer. addPeople does its work once: it creates the figures and hands the component its
 * level, boss, viewer, emblem, queue and markers. From the first frame on, an endless routine
 * takes over, waiting, flickering the lights, and rearranging boss and queue while it is dark.
 * Those fields therefore have to be filled before that frame.
 */
#include "platform/audio.h"
#include "platform/level.h"
#include "scenes/kit/figures/figures.h"
#include "scenes/menu/lobby.h"

namespace vant {

namespace {

constexpr float kCalmSeconds = 8;
constexpr float kDarkSeconds = 0.7f;
constexpr float kStutterSeconds = 0.2f;
/// From this step of the boss's on, the queue has turned round to stare.
constexpr size_t kStaringStep = 3;

/// Lets the lamps fail now and then. Each time they come back the boss stands closer, until he is gone again.
class Haunting : public Component {
public:
    Ref<Level> level;
    Ref<Object> boss, viewer, emblem;
    std::vector<Marker> steps;
    Refs<Object> queue;

private:
    void onFirstFrame() override { start(haunt()); }

    Routine haunt() {
        // Starts at 1 because addPeople has already put the boss at marker 0. With five markers
        // the steps run 1, 2, 3, 4, 0, 1 and so on. An empty list would make this a division by
        // zero, so the level needs at least one "stalker" marker.
        for (size_t step = 1;; step = (step + 1) % steps.size()) {
            co_await seconds(kCalmSeconds);
            audio::play("Sparks", 0.25f);
            // One stutter of 0.2 s failing and 0.2 s lit, before the longer darkness in which the
            // boss is moved.
            for (const char* lighting : {"failing", "lit"}) {
                level->setLighting(lighting);
                co_await seconds(kStutterSeconds);
            }
            level->setLighting("failing");
            boss->setActive(false);
            co_await seconds(kDarkSeconds);
            arrange(step);
            level->setLighting("lit");
        }
    }

    void arrange(size_t step) {
        boss->setPose(steps[step].pose());
        boss->setActive(true);
        // Steps 0 to 2 turn the queue to the emblem, later ones to the viewer. The position is
        // read once per arrangement, so heads do not follow the viewer until the next blackout.
        const Vec3 attraction = (step >= kStaringStep ? viewer : emblem)->position();
        for (const Ref<Object>& worker : queue) worker->lookAt(flat(attraction));
    }
};

Object& addEntranced(const Marker& place, Character who, const char* state) {
    Object& person = createObject(place.name, place.position, place.rotation);
    const Figure figure = addFigure(person, who);
    figure.animator->play(state);
    figure.trance->setActive(true);
    return person;
}

}  // namespace

void addPeople(Level& level, Object& viewer) {
    addEntranced(level.marker("receptionist"), Character::Manager, "sit hypnotised");
    addFigure(level.objectAt("caretaker"), Character::SecurityGuard).animator->play("sit");
    addFigure(level.objectAt("secretary"), Character::Secretary).animator->play("arms crossed");

    auto& haunting = createObject("Haunting").add<Haunting>();
    haunting.level = level;
    haunting.viewer = viewer;
    haunting.emblem = findObject("emblem");
    for (int number = 0; const Marker& place : level.markers("queue")) {
        haunting.queue.push_back(addEntranced(place, officeWorker(number++), "idle"));
    }
    haunting.steps = level.markers("stalker");
    haunting.boss = level.objectAt(haunting.steps.front().name);
    addFigure(*haunting.boss, Character::OfficeBoss);
}

}  // namespace vant
