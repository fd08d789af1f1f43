// The terminal loads the virus onto the stick, and the keypad opens the room of the server that takes it.

#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "platform/physics/collider.h"
#include "scenes/kit/puzzles/keypads.h"
#include "scenes/kit/puzzles/terminal.h"
#include "scenes/office/office_scene.h"

namespace vant {

void addVirusQuest(Office& office) {
    const Terminal terminal = addTerminal({.computer = office.at("terminal"),
                                           .clue = office.at("clue.password"),
                                           .serverPort = office.at("server"),
                                           .shelf = office.at("easter-egg"),
                                           .picture = office.at("terminal-picture")});
    office.terminal = terminal.password;
    terminal.password.passwordAccepted.add(office.stage.game, &GameGestor::SacaTexto, "Office/next/server");
    addServerKeypad(office.at("server-keypad"), office.at("clue.server"), office.doors.at("server").door,
                    terminal.serverPort);
    // The player is held still from here to the end of the cutscene, which sets the boss going again.
    terminal.serverPort.object().get<TarnInteraccionActivar>()->ActivationEvent.add(office.stage.director,
                                                                                    &GestorIA::Paralos);

    const auto before = [&](std::string_view marker) -> Object& {
        return createObject("Before " + std::string(marker), office.at(marker, kForward).position);
    };
    addStoryHint(office, "Office/hint/password", before("clue.password"));
    addStoryHint(office, "Office/hint/terminal", before("terminal"));
    addStoryHint(office, "Office/hint/server", before("server-keypad"));
}

}  // namespace vant
