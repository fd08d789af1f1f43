// The store room's machine makes the hunter weapon from three parts that lie about the office.

#include "flow/game/GameGestor.h"
#include "flow/missions/GestorMision.h"
#include "frontend/rewards/GestorReward.h"
#include "platform/physics/collider.h"
#include "player/interaction/DejarObjeto.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/machines.h"
#include "scenes/office/base/base_story.h"

namespace vant {

namespace {

constexpr float kHomeSide = 0.4f;

Refs<Object> scatter(const Office& office, eInventoryItems kind, std::string_view family, const std::string& use) {
    Refs<Object> items;
    for (const Placement& at : office.allAt(family)) {
        items.emplace_back(addQuestItem(office, kind, at, use));
    }
    return items;
}

/// Marks where the part lay, for the record; the player is not offered to put it back there.
void markHome(Object& part) {
    Object& home = placeObject(part.name + "Home", part.pose());
    home.add<BoxCollider>(Vec3(kHomeSide));
    home.add<BackTrozos>().myPickupObject = part;
}

}  // namespace

void addWeaponQuest(BaseStory& story) {
    const Office& office = story.office;
    Disparando& gun = *story.stage.player.gun;
    GestorArma& machine = addWeaponMachine(office.at("weapon-machine"), gun);
    const Refs<Object> parts = scatter(office, eInventoryItems::PARTEARMA, "item.weapon-part", "Base/weaponPartFound");
    for (const Ref<Object>& part : parts) markHome(*part);
    if (office.isStory()) machine.weaponReady.add(story.stage.game, &GameGestor::SacaTexto, "Base/weaponReady");

    GestorReward& rewards = *story.stage.rewards;
    GestorMision& missions = *story.stage.missions;
    rewards.superW = machine.armaCompleta;
    rewards.parte1 = missions.trozo1 = parts.at(0);
    rewards.parte2 = missions.trozo2 = parts.at(1);
    rewards.parte3 = missions.trozo3 = parts.at(2);
    missions.baterias = scatter(office, eInventoryItems::BATTERY, "battery", "Base/batteryFound");

    // The lord mission has no parts to find, and shows this one.
    missions.laser = addGun(office.at("item.lord-gun"), gun).object();
    missions.laser->setActive(false);
}

}  // namespace vant
