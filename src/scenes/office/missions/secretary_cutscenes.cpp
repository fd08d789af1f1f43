/*
 * Writes the mission's two cutscenes as timed scripts and hands each to addCutscene with a
 * GesTimeLine member. The props are placed while the level is being built, and the scripts then
 * show, hide, move and film them. The ending works with a double of the secretary and lets
 * gatherWorkers add the workers' part to the same script. `office` must already hold its workers
 * and the secretary, because both are read here at once.
 */
#include "enemies/machine/StateController.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/stage/cutscenes.h"
#include "scenes/office/missions/missions.h"

namespace vant {
namespace {

void addOpening(const Office& office, Object& sweetheart) {
    // The worker at index kWorkersToAnnoy is the first whom addWorkersToAnnoy switches off, so his
    // seat is empty, while the one before him keeps his. A level with no worker beyond the annoyed
    // ones makes at() throw.
    const std::string emptySeat = office.workers.at(kWorkersToAnnoy).desk + ".seat";
    const std::string takenSeat = office.workers.at(kWorkersToAnnoy - 1).desk + ".seat";
    const Spot hisFace(sweetheart, {0, 1.55f, 0});
    office.stage.missions->frase = 1;

    Cutscene script(21);
    script
        .shot(0, {.from = office.spot("secretary", {-1.6f, 2, 4.6f}),
                  .to = office.spot("secretary", {0.2f, 1.55f, 1.9f}),
                  .lookAt = office.spot("secretary", {0, 1.2f, 0}),
                  .zoomTo = 36})
        .sound(3.2f, "Giggle", office.secretary->object())
        .shot(5.5f, {.from = office.spot(takenSeat, {0.6f, 1.5f, -1.9f}),
                     .to = office.spot(emptySeat, {-0.4f, 1.4f, -1.7f}),
                     .lookAt = office.spot(takenSeat, {0, 1.1f, 0.5f}),
                     .panTo = office.spot(emptySeat, {0, 0.9f, 0.5f})})
        .sound(5.6f, "hypnofx")
        .shot(10.5f, {.from = office.spot("door.copies", {0, 1.6f, -1.6f}),
                      .to = office.spot("door.copies", {0, 1.55f, 0.9f}),
                      .lookAt = hisFace,
                      .zoomTo = 38})
        .act(10.5f, sweetheart, "look around")
        .sound(12, "Cough", sweetheart)
        .act(15.4f, sweetheart, "idle")
        .shot(15.5f, {.from = office.spot("start", {1, 1.7f, 1.2f}),
                      .to = office.spot("start", {0.2f, 1.3f, -0.5f}),
                      .lookAt = office.spot("note.start")})
        .sound(15.6f, "hazfoto")
        .signal(15.7f, office.stage.missions, &GestorMision::FrasesCine);
    // Subtitles have times of their own: 0.8, 5.7 and 10.7 follow the shots at 0, 5.5 and 10.5.
    // Whoever moves a shot must move its line too.
    addCutscene(office.stage, &GesTimeLine::nMision1, std::move(script),
                {.subtitles = {{0.8f, "Missions/secretary/intro1"},
                               {5.7f, "Missions/secretary/intro2"},
                               {10.7f, "Missions/secretary/intro3"}}});
}

/// The workers leave their desks and gather before the print on their own floor.
void gatherWorkers(const Office& office, Cutscene& script, const Marker& print) {
    // Offsets in the print's own axes, z leading away from it, matched to the workers by index.
    // The fourth alone has a negative x, and the loop below knows the nearest worker by that sign.
    constexpr Vec3 kPlaces[kWorkersToAnnoy] = {
        {1.9f, 0, 2.5f}, {1.45f, 0, 1.8f}, {0.75f, 0, 1.45f}, {-0.55f, 0, 1.25f}, {1.1f, 0, 3}};
    // Drops the print's height, so that the places lie at height 0 wherever it hangs.
    const Vec3 foot = print.position * Vec3(1, 0, 1);
    for (size_t i = 0; i < kWorkersToAnnoy; ++i) {
        const OfficeWorker& worker = office.workers[i];
        const Vec3 place = foot + print.rotation * kPlaces[i];
        // A desk stands close behind the one who is nearest.
        const bool isNearest = kPlaces[i].x < 0;
        // Staggers the workers: index 0 loses his trance at 1.2 and index 3 at 2.55. The last pose
        // uses half the delay, so index 3 points at 8.675.
        const float turn = 0.45f * float(i);
        // The jump from the desk falls on 6, the moment of addEnding's cut to the print. Each is
        // set down farther out than his place, facing the print, and walks the rest by 7.4.
        script.hide(1.2f + turn, worker.figure.trance)
            .act(1.6f + turn, worker.root, "sit talk")
            .place(6, worker.root, place + print.forward() * (isNearest ? 0.3f : 1.2f), toEuler(print.rotation).y + 180)
            .walk(6, 7.4f, worker.root, {place})
            .face(7.4f, worker.root, foot)
            .act(8 + turn / 2, worker.root, isNearest ? "point" : "laugh");
    }
}

void addEnding(const Office& office) {
    const Ref<GestorMision> missions = office.stage.missions;
    const Marker& print = office.level.marker("print.floor");
    // Takes y as a height above 0, not above the marker: for a print at 1.5, a y of 1.7 becomes an
    // offset of 0.2.
    const auto byPrint = [&](float x, float y, float z) { return Spot(print.pointAt({x, y - print.position.y, z})); };
    const std::string seat = office.workers.at(1).desk + ".seat";

    // The real one may be anywhere, and in the middle of anything.
    Object& secretary = placeObject("SecretaryDouble", byPrint(2.3f, 0, 9).position());
    addFigure(secretary, Character::Secretary);
    secretary.setActive(false);
    const Spot herFace(secretary, {0, 1.55f, 0});

    const Light& pictureLamp = addShine(placeObject("PictureLamp", print.pose()), {0.4f, 0.6f, 0.7f}, 0xffe2b8, 5, 1);
    pictureLamp.object().setActive(false);

    // The first second is the player's own view of his last print, fading out.
    Cutscene script(21);
    // The real secretary is hidden at 1, well before her double appears at 11, so that there are
    // not two of her. The double comes in 3 metres in 2 seconds and flees 9 in 2.6.
    script.show(1, pictureLamp.object())
        .hide(1, office.secretary->object())
        .shot(1, {.from = office.spot(seat, {-2.2f, 1.5f, -1.9f}),
                  .to = office.spot(seat, {-0.8f, 1.6f, -2.2f}),
                  .lookAt = office.spot(seat, {1.2f, 1.15f, 0})})
        .signal(1.6f, missions, &GestorMision::FrasesFinCine)
        .sound(2.4f, "Mumble")
        .shot(6, {.from = byPrint(0, 1.7f, 0.95f), .to = byPrint(0.1f, 2.15f, 4.4f), .lookAt = byPrint(0, 1.65f, 0)})
        .signal(6.2f, missions, &GestorMision::FrasesFinCine)
        .sound(8.2f, "yeah1")
        .sound(9, "Giggle")
        .show(11, secretary)
        .walk(11, 13, secretary, {byPrint(2.3f, 0, 6)})
        .shot(11, {.from = byPrint(2, 1.4f, 4.2f), .lookAt = herFace, .zoomTo = 30})
        .signal(11.2f, missions, &GestorMision::FrasesFinCine)
        .act(13.1f, secretary, "startle")
        .sound(13.1f, "SecretaryShriek")
        .walk(14.4f, 17, secretary, {byPrint(2.3f, 0, 15)}, "flee")
        .shot(15.6f, {.from = byPrint(1.7f, 1.5f, 0.3f),
                      .to = byPrint(1.2f, 1.8f, 0.25f),
                      .lookAt = byPrint(0.9f, 1.4f, 2.2f),
                      .fieldOfView = 62})
        .signal(15.8f, missions, &GestorMision::FrasesFinCine)
        .sound(16, "yeah1");
    gatherWorkers(office, script, print);
    // The ending runs long after this function has returned, so it holds its own copy of the Ref.
    addCutscene(office.stage, &GesTimeLine::FinM1, std::move(script),
                {.ending =
                     [missions] {
                         missions->mCine->FinMision();
                         missions->FinEndM1();
                     },
                 .music = "Victory"});
}

}  // namespace

void addSecretaryCutscenes(const Office& office, Object& sweetheart) {
    addOpening(office, sweetheart);
    addEnding(office);
}

}  // namespace vant
