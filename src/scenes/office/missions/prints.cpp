/*
 * Sets up the last stage of the photograph: frames on the walls, copies by the printer and the
 * item for the picture itself. Taking a copy gives the player a print, and using a frame spends it
 * and uncovers the picture there. The mission manager holds the pictures and the frames' trigger
 * zones in two lists filled here, so the order in which frames and copies are added matters.
 */
#include "flow/game/GameGestor.h"
#include "platform/localization.h"
#include "scenes/kit/items/items.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/stage/hints.h"
#include "scenes/office/missions/missions.h"

namespace vant {
namespace {

// This is smaller than the 0.8 sheet behind it, which leaves a paper border of 0.04 on each side.
constexpr float kFramedSide = 0.72f;
constexpr float kCopySide = 0.2f;
constexpr uint32_t kPaper = 0xa09c90;

Shapes frameModel() {
    Shapes model;
    model.paint(0x8a6a2c).box({0, 0, 0.015f}, {0.94f, 0.94f, 0.03f}, 0.012f);
    model.glow(0x1c1822).box({0, 0, 0.03f}, {0.82f, 0.82f, 0.002f});
    model.paint(0x8a6a2c).cylinder({{0, 0.54f, 0.1f}, {0, 0, 90}}, 0.022f, 0.4f);
    model.box({0, 0.51f, 0.05f}, {0.03f, 0.02f, 0.1f});
    model.glow(0xffe2a8).box({0, 0.518f, 0.1f}, {0.36f, 0.004f, 0.02f});
    return model;
}

PictureRenderer& addPicture(Object& parent, const Placement& at, float side) {
    auto& picture = parent.addChild("Picture", at.position, at.rotation).add<PictureRenderer>(Vec2(side));
    // The office's light is in the photograph already.
    picture.ownMaterial()->lit = false;
    return picture;
}

void addFrame(const Office& office, GestorMision& missions, const Marker& place) {
    Object& frame = placeObject("PrintFrame", place.pose());
    showModel(frame, frameModel());
    addLettering(frame, "Missions/frame/empty", {0, 0, 0.034f}, 0.085f, paints::amber, Vec2(kFramedSide));

    // The layers stand slightly apart so that they don't flicker: backing at 0.03, lettering at
    // 0.034, sheet at 0.04, picture at 0.044. Once shown, the sheet hides the "empty" text.
    Object& print = addPart(frame, "Print", Shapes().glow(kPaper).box({}, {0.8f, 0.8f, 0.002f}), {0, 0, 0.04f});
    missions.marcos.emplace_back(addPicture(print, {{0, 0, 0.004f}, kToFront}, kFramedSide));
    print.setActive(false);

    auto& spot = frame.add<BoxCollider>(Vec3(0.94f, 0.94f, 0.12f), Vec3(0, 0, 0.06f));
    spot.setTrigger(true);
    // The zone starts switched off, and the handler below switches it off again once the frame is
    // filled.
    spot.enabled = false;
    missions.sitiosImprimir.emplace_back(spot);

    auto& use = makeUsable(frame, {.prompt = "Missions/frame/use",
                                   .once = true,
                                   .needs = eInventoryItems::PHOTOS,
                                   .usesUp = true,
                                   .refusal = "Missions/frame/needsPrint",
                                   .sound = "PageTurn"});
    // The caption adds one for the print just hung, because this handler is added ahead of
    // FotoPuesta. With fotosOk at 0 and four frames it reads 1/4.
    use.ActivationEvent.add(missions, [&missions, print = Ref(print), spot = Ref(spot)] {
        print->setActive(true);
        spot->enabled = false;
        GameGestor::Instance->SacaTextoLimpo(fmt::format("{} {}/{}", translate("Missions/frame/count"),
                                                         missions.fotosOk + 1, missions.sitiosImprimir.size()));
    });
    use.ActivationEvent.add(missions, &GestorMision::FotoPuesta);
    addHint(office.stage, "Missions/hint/frame/" + office.level.roomAt(place.pointAt(kForward)), frame);
}

/// The manager shows a copy by activating its picture, so the item hangs below that.
void addCopy(const Office& office, GestorMision& missions, const Placement& at) {
    Object& place = placeObject("PrintedCopy", at);
    PictureRenderer& picture = addPicture(place, {{0, 0.007f, -0.015f}, {90, 180, 0}}, kCopySide);
    picture.object().setActive(false);
    missions.marcos.emplace_back(picture);

    Shapes sheet;
    sheet.glow(kPaper).box({0, 0.002f, 0}, {0.23f, 0.004f, 0.27f});
    auto& item = addItem(eInventoryItems::PHOTOS, at, {.model = &sheet, .parent = picture.object()});
    // Hiding the picture again removes the copy from the printer once it has been taken.
    item.obtained.add(picture.object(), &Object::setActive, false);
    addItemIcon(office.stage, item.object());
}

}  // namespace

void addPrints(const Office& office) {
    GestorMision& missions = *office.stage.missions;
    // In the order that Marta's note gives them, which the hints panel follows.
    constexpr std::string_view kRooms[] = {"open-plan", "secretary-room", "corridor-north", "corridor-south"};
    std::vector<Marker> frames = office.level.markers("print");
    const auto rank = [&](const Marker& place) {
        // A frame's room is found from a point in front of it. "corridor-north" ranks 2, and a
        // room that isn't listed ranks 4, so it goes last.
        return std::ranges::find(kRooms, office.level.roomAt(place.pointAt(kForward))) - std::begin(kRooms);
    };
    // Frames in the same room keep the level's order.
    std::ranges::stable_sort(frames, {}, rank);
    // Frames go before copies, so the manager's picture list begins with the frames: with four of
    // them, the first copy has index 4.
    for (const Marker& place : frames) addFrame(office, missions, place);
    for (const Placement& at : office.allAt("item.print")) addCopy(office, missions, at);

    // It goes from the camera straight into his pocket.
    missions.photoOk = addItem(eInventoryItems::PHOTOOK, office.at("printer"));
    missions.photoOk->object().setActive(false);
    missions.photoOk->obtained.add(
        [printer = Ref(office.level.objectAt("printer"))] { audio::playAt("Printer", printer); });
}

}  // namespace vant
