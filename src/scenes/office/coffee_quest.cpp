// The smell of coffee brings the boss to the kitchen, and he leaves his security pass on the table.

#include "common/tags.h"
#include "enemies/bosses/JumpBoss.h"
#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "platform/physics/collider.h"
#include "player/interaction/InteractableInventoryItemScript.h"
#include "player/interaction/TarnEventTrigger.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/items/usables.h"
#include "scenes/kit/stage/hints.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

// Encloses the body of coffeeMachineModel(), which is 0.36 wide, 0.46 high and about 0.36 deep.
// The handle, which reaches to 0.22 in front, sticks out of it.
constexpr Vec3 kMachineSize{0.38f, 0.46f, 0.36f};
/// Wide enough that he is inside before he stops short of the machine.
constexpr Vec3 kStandSize{1.6f, 2, 1.6f};

// The origin is at the middle of the underside and the front faces +z. A paint or glow holds for
// the shapes after it until the next one, so the upper front box is red like the back.
Shapes coffeeMachineModel() {
    Shapes model;
    model.paint(0x9c1c1c).box({0, 0.23f, -0.09f}, {0.36f, 0.46f, 0.18f}, 0.015f);
    model.box({0, 0.38f, 0.07f}, {0.36f, 0.16f, 0.2f}, 0.015f);
    model.paint(0x9aa0a6).box({0, 0.02f, 0.08f}, {0.32f, 0.04f, 0.2f}, 0.006f);
    model.cylinder({0, 0.275f, 0.08f}, 0.04f, 0.05f).limb({0, 0.27f, 0.1f}, {0.06f, 0.26f, 0.22f}, 0.01f, 0.014f);
    model.paint(0xf0ece2).cone({0, 0.085f, 0.08f}, 0.03f, 0.09f, 0.04f);
    // The front face ends at 0.07 + 0.1 = 0.17. The lights are centred at 0.171 and 0.006 thick,
    // so they stand out to 0.174 and are not buried in the casing.
    model.glow(0x66ff9a).box({-0.1f, 0.39f, 0.171f}, {0.045f, 0.045f, 0.006f});
    model.glow(0xffc060).box({0.05f, 0.39f, 0.171f}, {0.14f, 0.05f, 0.006f});
    return model;
}

// The tag and the collider are there in every mission, but only in the story can the machine be
// used. Anything that should hold for all missions belongs above the early return.
Object& addCoffeeMachine(const Office& office) {
    Object& machine = placeObject("CoffeeMachine", office.at("coffee-machine"));
    machine.tag = tags::Cafetera;
    showModel(machine, coffeeMachineModel());
    machine.add<BoxCollider>(kMachineSize, kUp * (kMachineSize.y / 2));
    if (!office.isStory()) return machine;
    makeUsable(machine, {.prompt = "Office/coffee/brew", .sound = "CoffeeMachine"})
        .ActivationEvent.add(office.stage.director, &GestorIA::BossCafeQuiere);
    return machine;
}

}  // namespace

// Brewing tells the director, the boss's arrival at the stand starts Paso1Cafe, and passLeft marks
// the moment when the pass is on the table. addBoss() must have run first, because office.boss is
// dereferenced at once.
void addCoffeeQuest(Office& office) {
    GestorIA& director = *office.stage.director;
    JumpBoss& boss = *office.boss;
    Object& machine = addCoffeeMachine(office);
    addStoryHint(office, "Office/hint/coffee", machine);
    director.cafetera = office.level.objectAt("coffee-stand");
    director.sillaPosition = office.level.objectAt("coffee-chair");

    // Starts disarmed, so that the boss does not set off the coffee scene by merely passing
    // through on his round. The director and the boss both get hold of the trigger.
    TarnEventTrigger& stand =
        addTrigger(office.at("coffee-stand", kUp), kStandSize, {.armed = false, .targetTag = tags::Boss});
    stand.ActivationEvent.add(boss, &JumpBoss::Paso1Cafe);
    director.trCafe = boss.trigerCafe = stand;

    // The pass is made now and hidden, so that the boss, the missions and the icon can refer to it
    // from the start.
    office.securityPass =
        addItem(eInventoryItems::KEYCARD, office.at("item.security-pass"), {.name = "Office/securityPass"});
    boss.PaseSeguridad = office.securityPass->object();
    boss.PaseSeguridad->setActive(false);
    addItemIcon(office.stage, *boss.PaseSeguridad);
    office.securityPass->obtained.add(office.stage.game, &GameGestor::SacaTexto, "Office/next/guard");
    // Once the cup is drunk the machine has done its part, and the coffee's hint leads to where the pass lies.
    Object& passPlace = createObject("WhereThePassLies", office.spot("item.security-pass"));
    // The hint moves to a plain object at the pass's place and not to the pass itself, so its
    // target does not depend on whether the pass is active.
    boss.passLeft.add(boss, [stage = office.stage, machine = Ref(machine), place = Ref(passPlace)] {
        moveHint(stage, machine, place);
    });
    office.stage.missions->paseCard = boss.PaseSeguridad;
}

}  // namespace vant
