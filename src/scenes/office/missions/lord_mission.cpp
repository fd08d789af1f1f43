#include "enemies/bosses/JumpBoss.h"
#include "enemies/director/GestorIA.h"
#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "platform/cutscene.h"
#include "puzzles/codes/CogePassword.h"
#include "puzzles/machines/ControlTelePort.h"
#include "scenes/kit/enemies/lord.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/missions.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/stage/hints.h"
#include "scenes/office/missions/missions.h"

namespace vant {
namespace {

/// Nominal: 7.5 s at 30 frames a second and 15 s at 60.
constexpr float kWorkWait = 2.5f;
/// An event that means nothing, and so only ends the one before it.
constexpr int kLeavingEvent = 5;
constexpr float kLeavingDistance = 2.2f;
constexpr Vec3 kShieldSize{1.5f, 2, 0.85f};

void describe(Object& thing, std::string key) {
    auto& caption = thing.add<InteractableStaticScript>();
    caption.interactionString = std::move(key);
    caption.interactionDistance = 3;
}

/// Does something each time its object is shown.
class WhenShown : public Component {
public:
    std::function<void()> action;

private:
    void onEnable() override { action(); }
};

/// The machine by the teleport that issues the pass once both clocks are set.
Object& addPassDispenser(const Office& office, Mision2& tracker) {
    Object& dispenser = placeObject("PassDispenser", office.at("pass-dispenser"));
    Shapes model;
    model.paint(paints::casing).box({0, 0.3f, 0.06f}, {0.5f, 0.6f, 0.12f}, 0.015f);
    model.paint(paints::charcoal).box({0, -0.01f, 0.15f}, {0.4f, 0.02f, 0.3f}, 0.006f);
    model.paint(paints::black).box({0, 0.1f, 0.12f}, {0.2f, 0.02f, 0.004f});
    model.glow(0x06222c).box({0, 0.37f, 0.12f}, {0.44f, 0.34f, 0.004f});
    showModel(dispenser, model, "metal");
    Text3D& display =
        addLettering(dispenser, "Missions/lord/dispenser", {0, 0.37f, 0.125f}, 0.05f, paints::cyan, {0.4f, 0.3f});

    auto& pass = addItem(eInventoryItems::KEYCARD, office.at("pass-dispenser", {0, 0, 0.21f}),
                         {.name = "Missions/lord/pass", .parent = dispenser, .storedAtOnce = true});
    pass.object().name = "CoordinatesPass";
    pass.object().setActive(false);
    // The screen tells what the machine has done: asks for the clocks, offers the pass, then says it has gone.
    pass.object().add<WhenShown>().action = [display = Ref(display)] { display->setKey("Missions/lord/issued"); };
    pass.obtained.add(office.stage.game->miTeleport, &ControlTelePort::cogidoTele);
    pass.obtained.add(office.stage.game, &GameGestor::SacaTexto, "Missions/lord/passFound");
    pass.obtained.add(display, &Text3D::setKey, "Missions/lord/dispensed");
    addItemIcon(office.stage, pass.object());
    tracker.PassCordenada = pass.object();
    dispenser.setActive(false);
    return dispenser;
}

void addClocks(const Office& office) {
    Mision2& tracker = *office.terminal->object().get<Mision2>();
    addHint(office.stage, "Missions/hint/key", office.level.objectAt("item.meeting-key"));
    for (const int number : {1, 2}) {
        const ClockWall& clock = addClock(number, office.at(fmt::format("clock.{}", number)), tracker);
        addHint(office.stage, fmt::format("Missions/hint/clock{}", number), clock.object());
    }
    // The mission shows the base's pass from the start, which in the story is all that the teleport asks for.
    GameGestor& game = *office.stage.game;
    game.paseHald = addPassDispenser(office, tracker);
    addHint(office.stage, "Missions/hint/pass", game.paseHald);
}

Refs<Object> lordsRound(const Office& office) {
    constexpr std::pair<const char*, int> kStops[] = {{"lord-stop.panel", GestorIA::kPanelEvent},
                                                      {"lord-stop.cyborg", GestorIA::kCyborgEvent},
                                                      {"lord-stop.crates", GestorIA::kBoxesEvent},
                                                      {"lord-stop.teleport", GestorIA::kTeleportEvent}};
    Refs<Object> round{addWayPoint(office.at("lord"))};
    for (const auto& [marker, event] : kStops) {
        round.emplace_back(addWayPoint(office.at(marker), kWorkWait, event));
        round.emplace_back(addWayPoint(office.at(marker, kBack * kLeavingDistance), 0, kLeavingEvent));
    }
    return round;
}

void addLordAtWork(const Office& office) {
    const Lord lord = addLord(office.stage, lordsRound(office));
    lord.hunter.figure.animator->event("grab").add(office.stage.missions, &GestorMision::ClosePolaDead);
    // One of his stops is at the pad, so he is out of the way during each arrival, and back at his throne after it.
    office.stage.cinema->cinePorting->cutscene.hide(0, lord.hunter.root);
    office.stage.cinema->codeEnded.add(office.stage.director, [director = office.stage.director](int code) {
        if (code != cutsceneCodes::Teleport) return;
        director->FalseEventos();
        director->Lord->nextWayPoint = 0;
        director->ActivaLord();
    });
}

Object& addSleepingCyborg(const Office& office) {
    Object& cyborg = placeObject("SleepingCyborg", office.at("lord-stop.cyborg", kForward * 1.15f));
    cyborg.rotate({0, 180, 0});
    Shapes cradle;
    cradle.paint(paints::charcoal).box({0, 1.25f, -0.5f}, {1.3f, 2.5f, 0.2f}, 0.03f);
    cradle.mirrored([&] {
        cradle.glow(paints::green).box({0.55f, 1.3f, -0.39f}, {0.04f, 2.1f, 0.02f});
        cradle.sides(6)
            .paint(paints::black)
            .tube({{0.35f, 2.3f, -0.4f}, {0.4f, 2.15f, -0.15f}, {0.2f, 1.7f, -0.1f}}, 0.025f);
    });
    showModel(cyborg, cradle, "metal");
    addBulk(cyborg, {1.2f, 2.3f, 0.9f});
    addShine(cyborg, {0, 1.8f, 0.8f}, paints::green, 3);
    addFigure(cyborg.addChild("Body"), Character::Cyborg).animator->speed = 0;
    describe(cyborg, "Missions/lord/cyborg");
    cyborg.setActive(false);
    return cyborg;
}

/// It keeps hands off the panel for as long as the generator runs.
Object& addShield(const Office& office) {
    Object& shield = placeObject("PanelShield", office.at("lord-panel", kForward * 0.1f));
    Shapes beams;
    for (float height = 0.2f; height < kShieldSize.y; height += 0.2f) {
        beams.glow(paints::violet).box({0, height, kShieldSize.z / 2}, {kShieldSize.x, 0.012f, 0.012f});
        beams.mirrored([&] { beams.box({kShieldSize.x / 2, height, 0}, {0.012f, 0.012f, kShieldSize.z}); });
    }
    beams.paint(paints::charcoal).mirrored([&] { beams.box(kShieldSize / 2.0f, {0.06f, kShieldSize.y, 0.06f}); });
    showModel(shield, beams);
    addBulk(shield, kShieldSize);
    describe(shield, "Missions/lord/shield");
    return shield;
}

void addTransmitter(const Office& office) {
    const HackingPanel panel = addHackingPanel(office.at("lord-panel"));
    panel.console.RequiredItemType(eInventoryItems::SIEMPREBLOCK);
    panel.console.SiRequired();
    office.stage.director->mPanel = panel.console;

    ControlMaquina& generator = addMissionMachine(office.at("lord-machine"));
    generator.broken.add(addShield(office), &Object::setActive, false);
    generator.broken.add([panel = Ref(panel.console.object())] { audio::playAt("PowerDown", panel); });

    addHint(office.stage, "Missions/hint/gun", office.level.objectAt("item.lord-gun"));
    addHint(office.stage, "Missions/hint/panel", panel.console.object());
}

}  // namespace

void addLordMission(Office& office) {
    GestorMision& missions = *office.stage.missions;
    // His office is locked, with the secretary in it, so each day he starts from outside its back door.
    office.boss->object().setPosition(office.spot("door.boss-private", kBack * 1.5f));
    for (const auto& [key, marker] :
         {std::pair("clocks", "note.start"), {"round", "note.base"}, {"generator", "note.lord"}}) {
        Object& note = addNote(fmt::format("Missions/note/{}", key), office.at(marker)).object();
        note.setActive(false);
        missions.activarItemsM2.emplace_back(note);
    }
    missions.activarItemsM2.emplace_back(addSleepingCyborg(office));
    addClocks(office);
    addLordAtWork(office);
    addTransmitter(office);
    addLordCutscenes(office);
}

}  // namespace vant
