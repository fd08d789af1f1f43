// The elevator, the cars below it and the ending in which one of them is driven away.

#include "enemies/extras/SpeedVisible.h"
#include "enemies/machine/StateController.h"
#include "flow/game/GameGestor.h"
#include "flow/hints/CollectableSpawner.h"
#include "flow/level/CarGestion.h"
#include "flow/missions/GestorMision.h"
#include "frontend/adverts/AdsGestion.h"
#include "platform/physics/body.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/renderer/outline.h"
#include "player/interaction/InteractableInventoryItemScript.h"
#include "player/props/CogeItems.h"
#include "puzzles/effects/MeshVisibleSiempre.h"
#include "puzzles/effects/QuitaLightBeam.h"
#include "scenes/kit/enemies/small_enemies.h"
#include "scenes/kit/puzzles/cars.h"
#include "scenes/kit/puzzles/elevator.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/stage/cutscenes.h"
#include "scenes/office/office_scene.h"
#include "scenes/office/stand_in.h"

namespace vant {

namespace {

constexpr uint32_t kRevealedKey = 0xffd060;
constexpr float kRingWidth = 6;
/// How much faster the car park's scurrier goes while nobody sees him.
constexpr float kHurriedShare = 2.5;
constexpr uint32_t kCarColors[] = {0xb03028, 0x2c5a9c, 0xd8d4c8, 0x2f7048, 0xd09a28, 0x5c3c80};

void addCarEnding(const Office& office, CarGestion& cars) {
    constexpr float kStreetScene = 4.4f, kBossScene = 8, kLastScene = 11.5f, kLength = 16.5f;
    // Which car it is is only known in play, so the script moves this and the car follows.
    Object& carrier = office.level.objectAt("car-final");
    cars.FalsoCar = carrier;
    const auto carry = [cars = Ref(cars), carrier = Ref(carrier)](float) {
        Object& car = cars->CtrlCoches[cars->actCar]->object();
        car.get<Body>()->setKinematic(true);
        car.setPose(carrier->pose());
    };
    const auto onStreet = [&](float along, float height = 0, float aside = 0) {
        return office.spot("car-street", {aside, height, along});
    };

    Cutscene script(kLength);
    Object& boss = addBossDouble(office, script, kStreetScene, kLength, office.at("outside"));
    script.shot(0, {.from = office.spot("car-final-camera"), .lookAt = {carrier, kUp * 0.8f}, .shake = 0.4f})
        .move(0, kStreetScene - 0.1f, carrier, {office.spot("car-final", {0, 0, 11})}, Ease::In)
        .sound(1.2f, "CarStart")
        .place(kStreetScene, carrier, onStreet(-7.5f), -90)
        .move(kStreetScene, kBossScene, carrier, {onStreet(-7.5f), onStreet(0)})
        .shot(kStreetScene, {.from = onStreet(3, 0.7f, -4), .lookAt = {carrier, kUp}, .fieldOfView = 55})
        .shot(kBossScene, {.from = {boss, {-0.6f, 1.3f, 2.8f}},
                           .to = {boss, {-0.3f, 1.4f, 1.9f}},
                           .lookAt = {boss, {0, 1.7f, 0}},
                           .roll = 5})
        .act(kBossScene + 0.2f, boss, "roar")
        .sound(kBossScene + 0.6f, "BossAlert")
        .move(kLastScene, kLength - 1, carrier, {onStreet(1), onStreet(12.5f)})
        .shot(kLastScene, {.from = onStreet(-5, 1.2f, -1),
                           .to = onStreet(-6, 4, -2.5f),
                           .lookAt = onStreet(8, 1),
                           .panTo = onStreet(5, 2.5f, 3),
                           .fieldOfView = 55})
        .during(0, kLength, carry)
        .signal(kLength - 1, [] { audio::stop("carRun"); });
    addCutscene(office.stage, &GesTimeLine::finVideoCar, std::move(script),
                {.subtitles = {{1.4f, "Office/car1"},
                               {kStreetScene + 1, ""},
                               {kBossScene + 0.4f, "Office/car2"},
                               {kLastScene, "Office/car3"}},
                 .ending = endsRunWith(office.stage, "Office/end/car"),
                 .music = "Victory"});
}

/// Once a hint has been earned that leads to the key, it glows through every wall until it is taken.
void showThroughWallsOnHint(const Office& office, Object& key, Ref<Object> hinted) {
    const Ref<MeshRenderer> mesh = key.getInChildren<MeshRenderer>();
    auto& reveal = key.add<MeshVisibleSiempre>();
    reveal.miCapa = reveal.miMesh = mesh;
    reveal.normal = mesh->sharedMaterial();
    reveal.outlined = copyMaterial(*reveal.normal);
    reveal.outlined->setColor(Color::hex(kRevealedKey));
    reveal.outlined->lit = false;
    reveal.outlined->alwaysOnTop = true;
    reveal.outlined->fogged = false;
    // A ring round it too, or so small a thing would be lost across the floor.
    auto& ring = key.add<Outline>();
    ring.color = Color::hex(kRevealedKey);
    ring.width = 0;
    office.stage.adverts->hintEarned.add(reveal, [&reveal, &ring, hinted, adverts = office.stage.adverts] {
        if (adverts->myPath->myDestiny != hinted) return;
        reveal.PorPistas();
        ring.width = kRingWidth;
    });
    key.get<InteractableInventoryItemScript>()->obtained.add(reveal, [&reveal, &ring] {
        reveal.Normal();
        ring.width = 0;
    });
}

}  // namespace

void addCarPark(Office& office) {
    GameGestor& game = *office.stage.game;
    // The doorways' markers face into the shaft.
    const Marker& upper = office.level.marker("door.lift-top");
    office.elevator = addElevator(game, Pose{upper.position, upper.rotation * euler(kToFront)},
                                  office.level.marker("door.lift-bottom").position);
    // Whatever is thrown into the cabin goes down with it: a doll, say, for the car park.
    office.elevator->object().add<CogeItems>();

    Object& key = addQuestItem(office, eInventoryItems::KEYCOCHE, office.at("item.car-key"), "Office/next/car");
    office.stage.missions->llaveCar = key;
    Object& keyPlace = office.level.objectAt("item.car-key");
    addStoryHint(office, "Office/hint/carKey", keyPlace);
    if (office.isStory()) showThroughWallsOnHint(office, key, keyPlace);

    auto& cars = game.object().add<CarGestion>();
    for (const Placement& bay : office.allAt("car")) {
        addCar(cars, bay, kCarColors[cars.CtrlCoches.size() % std::size(kCarColors)])
            .object()
            .get<TarnInteraccionActivar>()
            ->ActivationEvent.add(game, &GameGestor::SacaTexto, "Office/next/drive");
    }
    const Marker& exit = office.level.marker("car-exit");
    addCarExit(office.at(exit.name, kUp * (exit.size.y / 2)), exit.size);
    game.camParking = office.level.objectAt("car-park-camera");
    game.posParki = office.level.objectAt("car-park");
    game.mQuitaLight = game.object().add<QuitaLightBeam>();
    addCarEnding(office, cars);

    Refs<Object> round;
    for (const Placement& stop : office.allAt("car-park-waypoint")) round.emplace_back(addWayPoint(stop));
    const Hunter scurrier = addSmallEnemy(office.stage, round.front()->pose(), round);
    // Out of sight and far off he makes his round at a run, so that the car park is never empty for long.
    auto& hurry = scurrier.root.add<SpeedVisible>();
    hurry.player = game.elPlayer;
    hurry.navMeshAgent = scurrier.mind.agent;
    hurry.mState = scurrier.mind;
    hurry.normalSpeed = scurrier.mind.enemyStats.walkSpeed;
    hurry.increasedSpeed = kHurriedShare * hurry.normalSpeed;
}

}  // namespace vant
