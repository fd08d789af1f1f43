/*
 * Keeps live enemies out of a cutscene's picture and puts a double of the boss in their place.
 * Hiding switches off the renderer alone, from the script's start to its end, while the double is
 * shown for just the stretch asked for. The boss and the secretary must already be in `office`.
 */
#include "scenes/office/stand_in.h"

#include "enemies/bosses/JumpBoss.h"
#include "enemies/machine/StateController.h"
#include "platform/renderer.h"
#include "scenes/kit/items/model.h"
#include "scenes/office/office_scene.h"

namespace vant {

void keepOutOfShot(Cutscene& script, const Object& enemy) {
    const Ref<JointedRenderer> body = enemy.getInChildren<JointedRenderer>();
    script.add({.from = 0,
                .to = script.length(),
                .begin = [body] { body->enabled = false; },
                .end = [body] { body->enabled = true; }});
}

Object& addBossDouble(const Office& office, Cutscene& script, float from, float to, const Placement& at) {
    Object& standIn = placeObject("BossDouble", at);
    const Figure figure = addFigure(standIn, Character::OfficeBoss);
    standIn.setActive(false);
    const Ref<JointedRenderer> real = office.boss->object().getInChildren<JointedRenderer>();
    // The material is fetched when the double appears, not when the level is built, so that it
    // matches the boss as he looks by then.
    script.signal(from, [body = figure.renderer, real] { body->setMaterial(real->sharedMaterial()); });
    script.showDuring(from, to, standIn);
    keepOutOfShot(script, office.boss->object());
    keepOutOfShot(script, office.secretary->object());
    return standIn;
}

}  // namespace vant
