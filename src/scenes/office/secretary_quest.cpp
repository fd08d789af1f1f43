// The secretary watches over the terminal and the meeting room's key, until the printer calls her away.

#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "scenes/kit/enemies/secretary.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/puzzles/props.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

constexpr Vec3 kPrinterSize{1, 0.4f, 0.8f};
/// Wide enough that she is inside before she stops short of the printer.
constexpr Vec3 kStandSize{1.8f, 2, 2.4f};

// The box is raised by half its height, so that it stands on its marker: one 2 high is centred 1
// above it.
BoxCollider& addWatchedDesk(const Office& office) {
    const Marker& desk = office.level.marker("secretary-block");
    return boxOf(addCaption(office.at(desk.name, kUp * (desk.size.y / 2)), desk.size, "Office/secretary/watching"));
}

}  // namespace

// Using the printer sets off the chain: it frees the desk, throws out paper, arms the trigger at
// the stand and sends the secretary, whose arrival there starts her work. She has to be added
// first, because the trigger takes her tag and animator.
void addSecretaryQuest(Office& office) {
    GestorIA& director = *office.stage.director;
    GestorMision& missions = *office.stage.missions;
    Refs<Object> round;
    for (const Placement& stop : office.allAt("secretary-waypoint")) round.emplace_back(addWayPoint(stop));
    const Hunter secretary = addSecretary(office.stage, office.at("secretary"), round).hunter;
    office.secretary = secretary.mind;
    missions.blockSecre = addWatchedDesk(office);
    office.stage.game->deactBoxChapter1.push_back(missions.blockSecre);

    director.impresora = office.level.objectAt("printer");
    // Unarmed until the printer is used, so that walking past on her round does not set her to
    // work. The tag keeps it from answering to the player.
    TarnEventTrigger& stand =
        addTrigger(office.at("printer-stand", kUp), kStandSize, {.armed = false, .targetTag = secretary.root.tag});
    stand.ActivationEvent.add(director, &GestorIA::SecreImprime);
    stand.ActivationEvent.add([animator = secretary.figure.animator] { animator->play("work", Animator::kUsualFade); });
    missions.trigerImpresora = stand.object();

    LanzaPapeles& tray = addPaperSlot(office.at("printer", {0, -0.2f, 0.2f}));
    missions.papelesPrint = tray.object();

    auto& printer =
        addUsable(office.at("printer"), kPrinterSize, {.prompt = "Office/secretary/print", .sound = "Printer"});
    printer.object().name = "Printer";
    missions.blockImpresora = boxOf(printer);
    // Both boxes go at once: the printer can't be used a second time, and the desk is no longer
    // barred by her watching. The lambda copies its references, since it runs after this function
    // has returned.
    printer.ActivationEvent.add(
        [button = missions.blockImpresora, desk = missions.blockSecre] { button->enabled = desk->enabled = false; });
    printer.ActivationEvent.add(tray, &LanzaPapeles::LanzanPapeles);
    printer.ActivationEvent.add(stand, &TarnEventTrigger::armTheTrigger);
    printer.ActivationEvent.add(director, &GestorIA::ActivaSecre);
    printer.ActivationEvent.add(office.stage.game, &GameGestor::SacaTexto, "Office/secretary/coming");
    addStoryHint(office, "Office/hint/printer", office.level.objectAt("printer-stand"));
}

}  // namespace vant
