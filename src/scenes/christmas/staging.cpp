// What the depot's cutscenes and endings have in common.

#include "enemies/bosses/JumpSanta.h"
#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "platform/ui/label.h"
#include "player/core/Salud.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/stage/Projectionist.h"

namespace vant {

// Stops the game's routines before clearing the two labels, so that none still running can write
// to them afterwards.
void haltPlay(const Depot& depot) {
    GameGestor& game = *depot.stage.game;
    game.stopAllRoutines();
    game.tempSecon->text.clear();
    game.diaEmpezado->text.clear();
    game.ventanaOver->setActive(false);
    game.NoMiraNoMueve();
    depot.stage.player.health->stopAllRoutines();
    depot.stage.director->Paralos();
    depot.boss->stopAllRoutines();
}

// The depot is captured by value, as the signal fires long after the caller's reference may have
// gone. The boss stays visible until kCoverSeconds have passed.
Cutscene endingScript(const Depot& depot, float seconds) {
    Cutscene script(seconds);
    script.signal(0, [depot] { haltPlay(depot); }).hide(Projectionist::kCoverSeconds, depot.boss->object());
    thinFog(script);
    return script;
}

void thinFog(Cutscene& script) {
    // The usual range is read while the script is being built, not when it plays, so fog().end
    // must already hold its normal value by then. The haze's end is read at playing time.
    script.add({.from = 0,
                .to = script.length(),
                .begin = [] { fog().end = haze().end; },
                .end = [usual = fog().end] { fog().end = usual; }});
}

// Comes back inactive, so the script has to show it.
Object& addExtra(Character who, const Placement& at) {
    Object& extra = placeObject("Extra", at);
    addFigure(extra, who);
    extra.setActive(false);
    return extra;
}

}  // namespace vant
