// The secretary mission, step by step.

#include "enemies/bosses/JumpSecre.h"
#include "enemies/director/GestorIA.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "platform/animation/animator.h"
#include "platform/level.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/movement/ControlPlayer.h"
#include "playthrough/office_route.h"
#include "puzzles/missions/Molestar.h"

namespace vant {
namespace {

constexpr float kThrowSpeed = 5.5f;
constexpr float kFaceHeight = 1.45f;

Object& secretary() { return GestorIA::Instance->Secre->object(); }

}  // namespace

// The subject is faced only after the camera is up, so the viewfinder picture already shows it.
void OfficeRoute::takePhoto(Vec3 subject) {
    if (!GestorMision::Instance->frameOpen) choose("TakeOutCamera");
    face(subject);
    snapshot("viewfinder");
    choose("Shutter");
    stepSeconds(0.6f);
    snapshot("polaroid");
}

// Throws a paper ball and a can by turns, four throws at most, from 1.7 behind the worker and at a
// point one unit above its origin. A worker already hit gets none.
void OfficeRoute::pelt(Molestar& worker) {
    constexpr int kThrows = 4;
    const Object& body = worker.object();
    for (int attempt = 0; attempt < kThrows && !worker.hasUsado; ++attempt) {
        use(attempt % 2 == 0 ? "PaperBall" : "Can");
        walkTo(body.pointToWorld(kBack * 1.7f));
        throwAt(body.position() + kUp, kThrowSpeed);
        stepSeconds(1);
    }
    if (!worker.hasUsado) throw Stuck("nothing would hit " + body.name);
}

void OfficeRoute::annoyWorkers() {
    const GestorMision& missions = *GestorMision::Instance;
    const Refs<Molestar> workers = findComponents<Molestar>();
    // Workers 0, 2 and so on are pelted before their computer is used, the others after it. The
    // checked at() throws if there are fewer computers than workers.
    for (size_t i = 0; i < workers.size(); ++i) {
        // Either order has to work.
        if (i % 2 == 0) pelt(*workers[i]);
        use(missions.ordenadores.at(i));
        // Its prompt no longer offers what has been done.
        face(missions.ordenadores.at(i)->position());
        waitForText("Worker/isOff", 0.5f);
        if (i == 1) snapshot("annoyed");
        // For an even index the worker has been hit already, so this call returns without a throw.
        pelt(*workers[i]);
    }
}

void OfficeRoute::getSprayed() {
    constexpr int kApproaches = 100;
    const ControlPlayer& body = *GameGestor::Instance->elPlayer->get<ControlPlayer>();
    for (int attempt = 0; attempt < kApproaches && !body.conSpray; ++attempt) {
        // Closes in by about one unit at a time but never plans to stop nearer than 2: from 8 away
        // he stops at 7, from 2.5 at 2. The short steps let him follow her as she moves.
        walkTo(secretary().position(), std::max(2.0f, distance(feet(), secretary().position()) - 1));
        face(secretary().position() + kUp * kFaceHeight);
        (void)stepUntil([&] { return body.conSpray; }, 0.2f);
    }
    if (!body.conSpray) throw Stuck("the secretary would not spray");
    stepSeconds(1);
    snapshot("sprayed");
}

// Each attempt sits out a kiss already under way, so that he has the whole of the next one for the
// walk to the door and the picture. footlograda tells whether a picture counted; after four
// attempts without it the step fails.
void OfficeRoute::photographTheKiss() {
    constexpr float kLongestWait = 400;
    const JumpSecre& kisser = *secretary().get<JumpSecre>();
    const auto isKissing = [] { return secretary().get<Animator>()->isIn("kiss"); };
    const Vec3 couple = markerAt("kiss") + Vec3(0, kFaceHeight, 0.28f);

    for (int attempt = 0; attempt < 4 && !GestorMision::Instance->footlograda; ++attempt) {
        // Round the corner, where her round never takes her.
        walkTo(markerAt("corridor"));
        waitUntil("this kiss to end", std::not_fn(isKissing), kLongestWait);
        waitUntil("the next kiss", isKissing, kLongestWait);
        walkTo(level().marker("door.copies").pointAt(kBack * 0.3f));
        face(couple);
        // The animation starts the walk, but the picture waits for besando as well. If that does
        // not come within 3 seconds, the attempt passes without a photo.
        if (stepUntil([&] { return kisser.besando; }, 3)) takePhoto(couple);
    }
    if (!GestorMision::Instance->footlograda) throw Stuck("no kiss could be photographed");
}

void OfficeRoute::takePrints() {
    walkTo(markerAt("corridor"));
    // Stays in the corridor until she is more than 10 away from the place of the kiss, and only
    // then goes for the prints.
    waitUntil("her to be far off", [] { return distance(secretary().position(), markerAt("kiss")) > 10; });
    approach("PHOTOS");
    snapshot("prints");
    while (findObject("PHOTOS")) store("PHOTOS");
}

void OfficeRoute::putUpPrint() {
    const int before = GestorMision::Instance->fotosOk;
    use("PrintFrame");
    // The count must rise by exactly one straight after the use, so a frame that did nothing is
    // noticed here.
    if (GestorMision::Instance->fotosOk != before + 1) throw Stuck("the frame would not take a print");
    snapshot("framed");
}

}  // namespace vant
