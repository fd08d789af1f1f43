/*
 * Assembles small usable props: a screwed vent grille, coins with their counter and bag, a banana
 * peel and a printer's paper slot. Each public function places an object, adds the gameplay
 * component, fills its fields with the children, colliders and clips it works on, and binds the
 * events between them. The rules of play are in those components; the code here decides what they
 * refer to and in which order listeners are bound. Names of children and clips matter, because
 * some are looked up by text.
 */
#include "scenes/kit/puzzles/props.h"

#include "common/layers.h"
#include "common/preference_keys.h"
#include "common/tags.h"
#include "enemies/director/GestorIA.h"
#include "platform/animation/clip.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/ease.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/particles.h"
#include "platform/physics/body.h"
#include "platform/preferences.h"
#include "player/interaction/GenericEvent.h"
#include "player/interaction/InteractablePickupScript.h"
#include "player/interaction/InteractableStaticScript.h"
#include "puzzles/shared/game_access.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

// Far below PuzzleScreen::kOrder, which is 40, so an open puzzle screen covers the counter.
constexpr int kCounterOrder = 2;

/// Calls a function once the components that were added before it have woken.
class AtWake : public Component {
public:
    explicit AtWake(std::function<void()> call) : call_(std::move(call)) {}

private:
    void onWake() override { call_(); }

    std::function<void()> call_;
};

/// The patch around a peel that lies ready.
class SlipperyPatch : public Component {
public:
    // Set by addBananaPeel right after the patch is added; the trigger handler reads it unchecked.
    Ref<Reactiva> peel;

    // Answers only to a collider tagged as the boss, and only while the peel itself carries the
    // tag PielPlatano. The peel's tag thus switches the patch on and off.
    void onTriggerEnter(Collider& other) override {
        if (other.object().tag != tags::Boss || peel->object().tag != tags::PielPlatano) return;
        audio::playAt("Slip", other.object());
        GestorIA::Instance->HitBoss();
        peel->QuitoLadrillo();
    }
};

// The model stands on y 0. The uprights are centred on the edges of the opening, so the frame
// overlaps the wall by 5 cm on each side.
Shapes grilleModel(Vec2 size) {
    Shapes model;
    model.paint(paints::steel).mirrored([&] {
        model.box({size.x / 2, size.y / 2 + 0.02f, 0}, {0.1f, size.y + 0.04f, 0.025f}, 0.005f);
    });
    model.box({0, size.y, 0}, {size.x - 0.1f, 0.08f, 0.025f}, 0.005f)
        .box({0, 0.04f, 0}, {size.x - 0.1f, 0.08f, 0.025f}, 0.005f);
    // Fills the space between the rails with tilted slats, 8.5 cm apart. A height of 0.6 m gives
    // five, from 0.13 to 0.47 m.
    for (float y = 0.13f; y < size.y - 0.05f; y += 0.085f)
        model.box({{0, y, 0}, {-40, 0, 0}}, {size.x - 0.1f, 0.055f, 0.006f});
    return model;
}

// A screw can be used once and needs the screwdriver. It then hides itself and reports to the
// grille through CogeTrozo.
void addScrew(GestorRejilla& grille, int number, Vec3 at) {
    auto& screw =
        addHandle(grille.object(), "Screw" + std::to_string(number), at, {0.24f, 0.24f, 0.12f},
                  {.prompt = "Vent/unscrew", .once = true, .needs = eInventoryItems::DESTORNILLA, .sound = "Screw"});
    Shapes model;
    model.glow(0xb89a48).cylinder({{}, kAlongZ}, 0.03f, 0.02f, 0.006f);
    // The slot turns by 40 degrees per number, so that no two of the four screws look alike.
    model.paint(paints::black).box({{0, 0, 0.01f}, {0, 0, 40.0f * float(number)}}, {0.05f, 0.009f, 0.004f});
    showModel(screw.object(), model);
    screw.ActivationEvent.add(screw.object(), &Object::setActive, false);
    screw.ActivationEvent.add(grille, &GestorRejilla::CogeTrozo);
}

// Gives the purse both the number's text and the card around it. The card starts hidden.
void addCoinCounter(GestorMonedas& coins) {
    using namespace style;
    Object& counter =
        at(card(safeArea(screen("Coins", kCounterOrder)), "CoinCounter"), anchor::topLeft, {24, -250}, {150, 56});
    at(icon(counter, Icon::Coin, 34, kAccent), anchor::left, {14, 0});
    coins.cuantas = at(heading(counter, ""), anchor::right, {-12, 0}, {86, 44});
    coins.MonedasTxrt = counter;
    counter.setActive(false);
}

void addCoinBag(GestorMonedas& coins, const Placement& at) {
    Shapes model;
    // The profile narrows to 3.5 cm at 0.215 m, where the red cord goes, and its last point dips
    // inwards to close the mouth.
    model.paint(0x9a7442).lathe(
        {}, {{0, 0}, {0.09f, 0.005f}, {0.125f, 0.07f}, {0.1f, 0.16f}, {0.035f, 0.215f}, {0.07f, 0.27f}, {0, 0.25f}});
    model.paint(paints::red).torus({0, 0.215f, 0}, 0.037f, 0.009f);
    model.glow(paints::amber).cylinder({{0, 0.1f, 0.116f}, {75, 0, 0}}, 0.04f, 0.008f);
    auto& bag = addItem(eInventoryItems::NOUSABLE, at, {.name = "Coins/bag", .model = &model, .storedAtOnce = true});
    bag.object().name = "CoinBag";
    bag.obtained.add(coins, &GestorMonedas::CambiaColeccion);
    // Takes back the "Coins/needsBag" name that addCoins gave the coins while there was no bag.
    // Going through `Monedas` reaches all the coins that addCoins made.
    bag.obtained.add(coins, [&coins] {
        for (const Ref<Object>& coin : coins.Monedas)
            coin->get<InteractableInventoryItemScript>()->itemName = itemNameKey(eInventoryItems::MONEDA);
        showHint("Coins/bagFound");
    });
}

}  // namespace

GestorRejilla& addVentGrille(const Placement& at, Vec2 size) {
    // Clear of the wall, whether `at` is on its face or in its middle.
    constexpr float kDepth = 0.12f;
    const Wiring wiring;
    Object& vent = placeObject("VentGrille", at);
    vent.add<BoxCollider>(Vec3(size, 0.04f), Vec3(0, size.y / 2, kDepth));
    vent.add<InteractableStaticScript>().interactionString = "Vent/screwedShut";
    vent.add<AudioSource>().clip = "dropMetal1";

    auto& grille = vent.add<GestorRejilla>();
    grille.reja2 = showModel(vent.addChild("Grille", {0, 0, kDepth}), grilleModel(size), "metal").object();
    // A second grille for the fall, hidden until `opened`. It is raised by 1.5 cm because the
    // frame is 2.5 cm thick and turns about its middle, so it would otherwise sink into the floor
    // when flat.
    Object& loose = showModel(vent.addChild("LooseGrille", {0, 0.015f, kDepth}), grilleModel(size), "metal").object();
    loose.setActive(false);
    // The clip below is created under this same name, so that the grille can find it.
    grille.QuitaTapa = "Fall";
    grille.imAnim =
        vent.add<ClipPlayer>().add(Clip(grille.QuitaTapa, 0.9f).turnTo("LooseGrille", {90, 0, 0}, Ease::Bounce));
    grille.opened.add(loose, &Object::setActive, true);
    // Keeps paths out of the opening while the grille is on, and lets them through once it is off.
    grille.opened.add(
        [hole = Ref(vent.add<NavObstacle>(Vec3(size, 0.1f), Vec3(0, size.y / 2, 0)))] { hole->enabled = false; });

    for (int corner = 0; corner < GestorRejilla::kScrews; ++corner) {
        // Even corners are at +X, the left of whoever faces the vent, and the first two are at the
        // top. For a vent of 1 by 0.6 m, "Screw2" is at (-0.5, 0.57).
        addScrew(grille, corner + 1,
                 {size.x / 2 * (corner % 2 ? -1.0f : 1.0f), corner < 2 ? size.y - 0.03f : 0.14f, kDepth + 0.018f});
    }
    return grille;
}

// With a count above zero, `spots` must not be empty, since the index is taken modulo its size.
GestorMonedas& addCoins(int count, const std::vector<Placement>& spots, const Placement& bag) {
    const Wiring wiring;
    auto& coins = createObject("CoinPurse").add<GestorMonedas>();
    for (const Placement& spot : spots) coins.posMonedas.push_back(placeObject("CoinSpot", spot));
    for (int i = 0; i < count; ++i) {
        // Goes round the spots in turn: five coins on three spots use 0, 1, 2, 0, 1.
        auto& coin = addItem(eInventoryItems::MONEDA, spots.at(i % spots.size()));
        coin.obtained.add(coins, &GestorMonedas::CojoMonedas);
        // Whether the player has the bag is read at wake and not while building. Being added last,
        // this runs after the coin's own components have woken, so they can't overwrite the
        // refusal.
        coin.object().add<AtWake>([coin = Ref(coin), coins = Ref(coins)] {
            if (coins->tengoSaco) return;
            coin->pickupPermitted = false;
            coin->itemName = "Coins/needsBag";
        });
        coins.Monedas.push_back(coin.object());
    }
    addCoinCounter(coins);
    // A bag found in an earlier game is remembered in the preferences and isn't placed again.
    if (prefs::getInt(prefKeys::Saco) != 1) addCoinBag(coins, bag);
    return coins;
}

Reactiva& addBananaPeel(const Placement& at) {
    const Wiring wiring;
    InteractablePickupScript& pickup = addThrowable(Throwable::BananaPeel, at);
    Object& object = pickup.object();
    auto& peel = object.add<Reactiva>();
    // The peel comes back after it is used, so it has to allow more than one pickup.
    pickup.pickupRepeatMode = GenericEvent::eRepeatMode::REPEAT;
    pickup.OnPickupEvent.add(peel, &Reactiva::CojoTag);

    // The patch is a child that addThrowable makes for a peel, found by this exact name. The
    // result is used without a check.
    Object& patch = *object.findChild("ResbalaEsto");
    patch.add<SlipperyPatch>().peel = peel;
    peel.miBox = object.get<BoxCollider>();
    peel.miBox2 = patch.get<BoxCollider>();
    peel.michildren = object.addChild("Flies", {0, 0.2f, 0});
    // Two black specks a second that live for two seconds make about four flies at a time.
    peel.misPartis = peel.michildren->add<ParticleEmitter>(ParticleStyle{.rate = 2,
                                                                         .lifetime = 2,
                                                                         .radius = 0.1f,
                                                                         .flutter = 0.1f,
                                                                         .size = 0.015f,
                                                                         .colors = {colors::black, colors::black},
                                                                         .glows = false});

    Shapes remains;
    for (int scrap = 0; scrap < 5; ++scrap) {
        // Five scraps, 72 degrees apart, make a full ring about 0.12 m from the middle.
        const float turn = 72.0f * float(scrap);
        remains.paint(scrap % 2 ? 0xd9b92e : 0x8a6a20)
            .ellipsoid({euler(0, turn, 0) * Vec3(0.02f, 0.006f, 0.12f), {0, turn + 25, 0}}, {0.025f, 0.006f, 0.08f});
    }
    // An object of its own and not a child of the peel, so it doesn't move or hide along with it.
    peel.cascarasRotas = showModel(createObject("PeelRemains"), remains).object();
    peel.cascarasRotas->setActive(false);
    return peel;
}

LanzaPapeles& addPaperSlot(const Placement& at) {
    const Wiring wiring;
    // Sheets leave towards the component's back.
    Object& slot = placeObject("PaperSlot", Pose{at.position, at.rotation * euler(kToFront)});
    auto& printer = slot.add<LanzaPapeles>();
    // The slot is turned round, so -Z is the side of the user and sheets appear 16 cm in front of
    // it.
    printer.PosPapeles = slot.addChild("Mouth", {0, 0, -0.16f});
    // A recipe that runs for each new sheet, which is why the sound is in it as well.
    printer.Papeles = {"Sheet", [](Object& sheet) {
                           sheet.setLayer(layers::PickupObject);  // So that it is in nobody's way.
                           showModel(sheet, Shapes().box({}, {0.21f, 0.002f, 0.29f}), "paper");
                           // Eight times as thick as the visible sheet, since very thin boxes
                           // easily slip through others in a physics step.
                           sheet.add<BoxCollider>(Vec3(0.21f, 0.016f, 0.29f));
                           auto& body = sheet.add<Body>();
                           body.mass = 0.05f;
                           body.linearDamping = 1.5f;
                           audio::playAtPoint("PageTurn", sheet.position());
                       }};
    return printer;
}

}  // namespace vant
