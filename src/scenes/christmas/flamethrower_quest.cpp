// The snowboard digs out the tool shed, its crowbar opens the cabinet, and the key in there opens the fuel store.

#include "flow/game/GameGestor.h"
#include "platform/animation.h"
#include "platform/navigation/nav_obstacle.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/doors/storage.h"
#include "scenes/kit/effects/effects.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/flamethrower.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

/// No kind of item is a snowboard, and this one has no other use in the level.
constexpr eInventoryItems kSnowboard = eInventoryItems::Rombo;
// Shared by the sinking clip and the timer that stops the flurry, so the two end together.
constexpr float kDiggingSeconds = 1.6f;
constexpr Vec3 kCabinetSize{0.9f, 1.8f, 0.4f};
// Height of the shelf's upper face. The board is 0.03 thick and its centre is set 0.015 lower, so
// the key can be placed at this very height.
constexpr float kShelfHeight = 1.15f;

Shapes snowboardModel() {
    Shapes board;
    board.paint(0x20a8c8).box({0, 0.72f, 0}, {0.27f, 1.16f, 0.02f});
    // The straight part runs from 0.14 to 1.3, and a disc centred on each end rounds it off,
    // giving a board from 0 to 1.44. The discs are a little thicker than the board, so their faces
    // do not coincide with it.
    for (const float end : {0.14f, 1.3f}) board.paint(0xf0c830).cylinder({{0, end, 0}, kAlongZ}, 0.14f, 0.024f);
    board.paint(0xe8386c).box({{0, 0.72f, 0}, {0, 0, 35}}, {0.26f, 0.06f, 0.024f});
    for (const float foot : {0.46f, 0.98f})
        board.paint(paints::charcoal).box({0, foot, 0.035f}, {0.22f, 0.11f, 0.06f}, 0.015f);
    return board;
}

// Blocks the way to the shed until it is dug out with the snowboard, which is used up. The drift
// registers itself as a barrier, so the hints can lead to it while it is shut.
void addSnowdrift(Depot& depot) {
    Object& drift = placeObject("Snowdrift", depot.at("drift"));
    Shapes snow;
    snow.sides(18).paint(0xf4f8ff).ellipsoid({}, {1.15f, 2.1f, 0.5f}).ellipsoid({0.1f, 0, 0.1f}, {1.35f, 1.5f, 0.8f});
    snow.ellipsoid({-0.2f, 0, 0.5f}, {1.3f, 0.55f, 0.9f});
    snow.ellipsoid({-0.9f, 0, 0.1f}, {1.1f, 1.2f, 1}).ellipsoid({0.8f, 0, 0.2f}, {1.2f, 0.9f, 1});
    showModel(drift.addChild("Snow"), snow, "snow");
    addBulk(drift, {2.6f, 2.4f, 1.8f});
    ParticleEmitter& flurry = addEffect(drift, Effect::Blizzard, {0, 1, 0.8f}, 0.7f);
    // Otherwise the snow would fly from the start and not at the digging.
    flurry.playOnEnable = false;
    auto& sinking = drift.add<ClipPlayer>();
    // The clip finds its target by the name "Snow", so the child above must keep it. The model is
    // centred on the ground, so scaling its height to 0.04 sinks it there while it spreads a
    // little.
    sinking.add(
        Clip("Sink", kDiggingSeconds).scale("Snow", Clip::Keys{{0, Vec3(1)}, {kDiggingSeconds, {1.1f, 0.04f, 1.2f}}}));

    auto& dig = makeUsable(drift, {.prompt = "Depot/dig",
                                   .once = true,
                                   .needs = kSnowboard,
                                   .usesUp = true,
                                   .refusal = "Depot/needShovel",
                                   .sound = "Pour"});
    dig.ActivationEvent.add(dig, [&drift, &flurry, &sinking] {
        // The way is open from the first moment of the digging, for the body and for path finding
        // alike, not only when the snow has sunk.
        drift.get<BoxCollider>()->enabled = drift.get<NavObstacle>()->enabled = false;
        sinking.play();
        flurry.play();
        flurry.callLater("stop", kDiggingSeconds, &ParticleEmitter::stop);
    });
    dig.ActivationEvent.add(depot.stage.game, &GameGestor::SacaTexto, "Depot/dugOut");
    // Shut until the digging has fired once. The hints take the first shut barrier in this list,
    // so the order in which barriers are added decides which one the player is sent to. The
    // predicate outlives this function and so keeps its own Ref.
    depot.barriers.push_back(
        {depot.at("drift", kForward * 1.8f).position, [dig = Ref(dig)] { return !dig->eventHasFiredOnce; }});
}

/// Gives the place on its shelf.
Pose addBoardedCabinet(const Depot& depot) {
    Object& cabinet = placeObject("KeyCabinet", depot.at("key-cabinet"));
    addCarcass(cabinet, kCabinetSize, 0x2c6048, "wood");
    const Vec3 shelfSize{kCabinetSize.x - 0.06f, 0.03f, kCabinetSize.z - 0.06f};
    Object& shelf =
        addPart(cabinet, "Shelf", Shapes().paint(0xc8b088).box({}, shelfSize), kUp * (kShelfHeight - 0.015f));
    shelf.add<BoxCollider>(shelfSize);

    // The door's origin lies on the cabinet's left front edge, which makes it the hinge. Its model
    // is therefore shifted by half a width, and turning the child swings it open.
    Object& door = cabinet.addChild("CabinetDoor", {-kCabinetSize.x / 2, 0, kCabinetSize.z / 2});
    const Vec3 middle{kCabinetSize.x / 2, kCabinetSize.y / 2, 0.02f};
    showModel(door,
              Shapes().paint(0x387858).box(middle, {kCabinetSize.x - 0.02f, kCabinetSize.y - 0.06f, 0.03f}, 0.008f),
              "wood");
    addLettering(door, "Depot/sign/keys", {middle.x, 1.62f, 0.04f}, 0.1f, 0xf0dca0, {0.8f, 0.16f});
    Shapes planks;
    // Height and tilt of each plank. Only the first entry names std::pair, which is enough to
    // settle the type of the list. At 1.1 long the planks reach past both sides of the 0.9
    // cabinet, and they leave the lettering at 1.62 clear.
    for (const auto& [height, tilt] : {std::pair(0.55f, -9.0f), {0.95f, 12.0f}, {1.3f, -6.0f}}) {
        planks.group({{0, height, 0}, {0, 0, tilt}}, [&] {
            planks.paint(0xc09860).box({}, {1.1f, 0.14f, 0.025f});
            planks.paint(paints::charcoal).mirrored([&] { planks.box({0.45f, 0, 0.014f}, {0.02f, 0.02f, 0.006f}); });
        });
    }
    showModel(cabinet.addChild("Planks", {0, 0, kCabinetSize.z / 2 + 0.05f}), planks, "wood");

    auto& opening = cabinet.add<ClipPlayer>();
    // The planks pivot at floor level, so a quarter turn lays them flat in front, and the lift of
    // 0.02 keeps them off the floor. The door starts at 0.45, when they are almost down at 0.55.
    opening.add(Clip("Open", 1.2f)
                    .turn("Planks", Clip::Keys{{0, {}}, {0.55f, {90, 8, 0}, Ease::In}})
                    .move("Planks", Clip::Keys{{0, {}}, {0.55f, kUp * 0.02f}})
                    .turn("CabinetDoor", Clip::Keys{{0.45f, {}}, {1.2f, {0, -115, 0}}}));
    auto& prise =
        addHandle(cabinet, "Boards", {0, middle.y, kCabinetSize.z / 2}, {kCabinetSize.x, kCabinetSize.y, 0.14f},
                  {.prompt = "Depot/prise",
                   .once = true,
                   .needs = eInventoryItems::PALANCA,
                   .usesUp = true,
                   .refusal = "Depot/needCrowbar",
                   .sound = "Hatch"});
    prise.ActivationEvent.add(prise, [&prise, &opening] {
        // The handle's box spans the whole front, so it is switched off to clear the way to the
        // key on the shelf.
        boxOf(prise).enabled = false;
        opening.play();
    });
    // Worked out in the cabinet's own space and turned into the world's, so the key stays on the
    // shelf however the marker is turned.
    return {cabinet.pointToWorld({0, kShelfHeight, 0.05f}), cabinet.rotation()};
}

}  // namespace

void addFlamethrowerQuest(Depot& depot) {
    using enum eInventoryItems;
    // Shows a text when the item is obtained and hands back its object, so that the result can go
    // straight into the depot's field.
    const auto tells = [game = depot.stage.game](InteractableInventoryItemScript& item, const char* key) -> Object& {
        item.obtained.add(game, &GameGestor::SacaTexto, key);
        return item.object();
    };

    // Kept in a variable because the item's options take its address.
    const Shapes board = snowboardModel();
    auto& snowboard = addItem(kSnowboard, depot.at("snowboard"),
                              {.name = "Depot/snowboard", .model = &board, .throwSpeed = 3, .handOnly = true});
    snowboard.pickupRotationOffset = {-50, 170, 0};
    snowboard.pickupPositionOffset = {0.3f, -0.75f, -0.2f};
    depot.snowboard = tells(snowboard, "Depot/snowboardFound");
    depot.snowboard->name = "Snowboard";
    addSnowdrift(depot);

    depot.crowbar = tells(addItem(PALANCA, depot.at("crowbar")), "Depot/crowbarFound");
    // The cabinet is built while the arguments are worked out, and its shelf gives the key its
    // place.
    depot.fuelKey = tells(addItem(KEY2, addBoardedCabinet(depot), {.name = "Depot/fuelKey", .storedAtOnce = true}),
                          "Depot/fuelKeyFound");
    addBarrierDoor(depot, "door.fuel", kBack, {.key = KEY2, .refusal = "Depot/fuelLocked", .look = DoorLook::Metal});
    depot.flamethrower = addFlamethrower(depot.stage, depot.at("flamethrower"));
}

}  // namespace vant
