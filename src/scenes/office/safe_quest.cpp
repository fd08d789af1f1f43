// The safe's code is in the hideout behind the vent. The safe, behind a bookcase, holds the memory stick.

#include "flow/game/GameGestor.h"
#include "flow/game/GestorPistas.h"
#include "flow/missions/GestorMision.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/body.h"
#include "scenes/kit/puzzles/keypads.h"
#include "scenes/kit/puzzles/parts.h"
#include "scenes/kit/puzzles/props.h"
#include "scenes/office/office_scene.h"

namespace vant {

namespace {

constexpr Vec3 kBookcaseSize{1.5f, 2.1f, 0.32f};
/// Far enough to clear the safe's open door.
constexpr Vec3 kBookcaseTravel{1.7f, 0, 0};
constexpr float kSlideSeconds = 1.8f;
constexpr int kShelves = 5;

// Fills a shelf with 13 places, 0.105 apart and centred on the middle one. Height, colour and gaps
// all come from `variety`, so the case looks the same every time. Book 1 on shelf 0 has variety 8:
// 0.22 high, the fourth colour, at x -0.525.
void addBooks(Shapes& model, float y, int shelf) {
    constexpr uint32_t kBindings[] = {0x7a2620, 0x23402e, 0x2a3458, 0xa88a4c, 0x3a2a20};
    constexpr int kBooks = 13;
    for (int book = 0; book < kBooks; ++book) {
        const int variety = book * 7 + shelf * 3 + book * book;
        const float height = 0.22f + 0.025f * float(variety % 4);
        // Leaves a gap in the row, as for book 0 on shelf 0, whose variety is 0.
        if (variety % 9 == 0) continue;
        model.paint(kBindings[variety % std::size(kBindings)])
            .box({0.105f * float(book - kBooks / 2), y + height / 2, 0.03f}, {0.09f, height, 0.2f});
    }
}

Shapes bookcaseModel() {
    const Vec3 size = kBookcaseSize;
    Shapes model;
    // The origin is at the middle of the foot. The back board spans z -0.16 to -0.12, flush with
    // the rear of the case.
    model.paint(0x744428).box({0, size.y / 2, 0.02f - size.z / 2}, {size.x, size.y, 0.04f});
    model.mirrored([&] { model.box({size.x / 2 - 0.02f, size.y / 2, 0}, {0.05f, size.y, size.z}); });
    model.box({0, size.y, 0}, {size.x + 0.08f, 0.07f, size.z + 0.05f}, 0.015f);
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        // The five boards lie from 0.1 to 1.66. Books reach 0.295 at most, which fits the spacing
        // of 0.39.
        const float y = 0.1f + 0.39f * float(shelf);
        model.paint(0x744428).box({0, y, 0}, {size.x - 0.06f, 0.04f, size.z});
        addBooks(model, y + 0.02f, shelf);
    }
    return model;
}

TarnInteraccionActivar& addBookcase(const Office& office) {
    Object& rails = placeObject("BookcaseRails", office.at("shelf"));
    Shapes track;
    for (const float z : {-0.1f, 0.1f}) {
        // Runs from -0.75 to 2.45, which is from the case's left edge at rest to its right edge
        // after the slide.
        track.paint(0xb89040).box({kBookcaseTravel.x / 2, 0.006f, z},
                                  {kBookcaseSize.x + kBookcaseTravel.x, 0.012f, 0.025f});
    }
    showModel(rails, track);

    // The clip below finds the part by this name, so the two strings must agree. The rails carry
    // the player and stay put while the case moves.
    Object& bookcase = addPart(rails, "Bookcase", bookcaseModel());
    addBulk(bookcase, kBookcaseSize);
    bookcase.add<Body>(true);
    GestorPistas& clues = *office.stage.game->mGesPistas;
    clues.Estanteria = rails.add<ClipPlayer>().add(Clip("Muevete", kSlideSeconds).moveTo("Bookcase", kBookcaseTravel));
    auto& push = makeUsable(bookcase, {.prompt = "Office/safe/bookcase", .once = true, .sound = "DoorSlide"});
    push.ActivationEvent.add(clues, &GestorPistas::MueveEstante);
    // A reach of 0 takes the case out of use once it has been pushed.
    push.ActivationEvent.add(push, [&push] { push.interactionDistance = 0; });
    return push;
}

}  // namespace

void addSafeQuest(Office& office) {
    const Marker& vent = office.level.marker("vent");
    // The marker faces into the duct.
    const Pose mouth{vent.position, vent.rotation * euler(kToFront)};
    addVentGrille(mouth, Vec2(vent.size)).opened.add(office.stage.game, &GameGestor::SacaTexto, "Office/next/crawl");

    TarnInteraccionActivar& bookcase = addBookcase(office);
    const Safe safe = addSafe(office.at("safe"), office.at("clue.safe"));
    // The keys can just be reached from the side, and the door needs the room.
    safe.keypad.codeAccepted.add(bookcase, &TarnInteraccionActivar::activate);
    office.stage.missions->pssPendrive = safe.keypad.claveBuena->object().parent();
    office.stage.missions->pendrive =
        addQuestItem(office, eInventoryItems::USBKEY, safe.inside, "Office/next/terminal");

    addStoryHint(office, "Office/hint/vent", createObject("BeforeTheVent", vent.pointAt(kBack)));
    addStoryHint(office, "Office/hint/safe", createObject("BeforeTheSafe", office.at("shelf", kForward).position));
}

}  // namespace vant
