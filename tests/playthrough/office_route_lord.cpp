// The lord mission, step by step.

#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "platform/level.h"
#include "platform/ui/slider.h"
#include "playthrough/office_route.h"
#include "puzzles/missions/ClockWall.h"
#include "puzzles/missions/GestorMiniSlider.h"

namespace vant {
namespace {

/// Out of reach of his senses, and within the camera's.
constexpr float kPhotoDistance = 4.6f;
// Bounds each of the two waits in waitForLordAt, so together they may take twice as long.
constexpr float kLongestRound = 240;

Object& lord() { return GestorIA::Instance->Lord->object(); }

}  // namespace

// Turns the short hand and then the long one, a use at a time, until the clock reports it in
// place. A hand that is already right is not touched, so a replay does not spoil it. Sixteen uses
// are the limit for each hand.
void OfficeRoute::setClock(int number) {
    const std::string name = fmt::format("Clock{}", number);
    const ClockWall& clock = *findObject(name)->get<ClockWall>();
    keepAt([&] {
        constexpr int kTwoTurns = 16;
        for (int i = 0; i < kTwoTurns && !clock.manetaCortaInPos; ++i) use(name + "Short");
        for (int i = 0; i < kTwoTurns && !clock.manetaLargaInPos; ++i) use(name + "Long");
    });
    snapshot("clock");
}

void OfficeRoute::teleportToTheLord() {
    keepAt([&] {
        // The pass is taken only if it still lies there, so a replay goes straight on to the
        // teleport.
        if (findObject("CoordinatesPass")) {
            approach("CoordinatesPass");
            snapshot("pass");
            store("CoordinatesPass");
        }
        use("OfficeTeleport");
        choose("ToBase");
    });
    watchCutscene("teleport");
    if (room() != "base-arrival") throw Stuck("the teleport did not lead to the base");
}

void OfficeRoute::waitForLordAt(std::string_view stop) {
    const StateController& mind = *GestorIA::Instance->Lord;
    const Vec3 place = markerAt(fmt::format("lord-stop.{}", stop));
    // Standing still is not enough, as he may have halted elsewhere; he must also be within 0.3 of
    // the stop.
    const auto isAtWork = [&] { return mind.detenido && distance(lord().position(), place) < 0.3f; };
    // Arriving in the middle of his stay would leave too little of it.
    waitWarily("the lord to move on", std::not_fn(isAtWork), kLongestRound);
    waitWarily(fmt::format("the lord at the {}", stop), isAtWork, kLongestRound);
}

// Waits in the hideout for a fresh stay, so that the dash, the picture and the way back have as
// much of it as possible. The spot is 4.6 from the stop, turned from its marker's forward: a
// bearing of 0 is in front of it, 180 behind.
void OfficeRoute::photographLordAt(std::string_view stop, Vec3 hideout, float bearing) {
    walkTo(hideout);
    waitForLordAt(stop);
    const Marker& place = level().marker(fmt::format("lord-stop.{}", stop));
    walkTo(place.pointAt(euler(0, bearing, 0) * kForward * kPhotoDistance));
    takePhoto(lord().position() + kUp * 1.3f);
    walkTo(hideout);
}

// Here the catch is the goal, so it is not run through keepAt, which would take it as a reason to
// start over. It has to arrive as a Caught exception; the result of stepUntil is dropped.
void OfficeRoute::getCaughtByTheLord() {
    try {
        for (int attempt = 0; attempt < 40; ++attempt) {
            walkTo(lord().position(), 2);
            face(lord().position() + kUp * 1.6f);
            (void)stepUntil([] { return GameGestor::Instance->enemigoSucces; }, 1);
        }
    } catch (const Caught&) {
        stepSeconds(1);
        snapshot("caught");
        return waitForNextDay();
    }
    throw Stuck("the lord would not catch the player");
}

void OfficeRoute::shootTheGenerator() {
    approach("Hunter");
    snapshot("weapon");
    press(Verb::Use);
    const Marker& generator = level().marker("lord-machine");
    walkTo(generator.pointAt(kForward * 4.0f));
    face(generator.pointAt(kUp * 1.3f));
    press(Verb::Fire);
    stepSeconds(0.7f);
    snapshot("generator");
}

// Waits for a falling marker strictly inside the range. With 0.4 and 0.6, a value of 0.5 on the
// way up is let pass, and the button is pressed only on the way down.
void OfficeRoute::stopMarkerBetween(float low, float high) {
    const GestorMiniSlider& panel = *findComponent<GestorMiniSlider>();
    waitUntil("the marker", [&] {
        return panel.canPlay && !panel.subiendo && panel.magnetSlider->value() > low &&
               panel.magnetSlider->value() < high;
    });
    choose("HackingStop");
}

}  // namespace vant
