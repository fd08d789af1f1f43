/*
 * Builds the filing cabinet, the chest of drawers and the locker from a common carcass and moving
 * parts that each get a handle. The Storage being filled also steers the work: the number of
 * entries in inside gives the next drawer its height, and the first handle added takes the key.
 * Parts therefore have to be added from the top down, each with its inside point and its handle.
 */
#include "scenes/kit/doors/storage.h"

#include "platform/audio.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "player/doors/AbreDoor.h"
#include "player/doors/TomaCajon.h"
#include "player/doors/TranslateCajon.h"

namespace vant {
namespace {

constexpr float kBoard = 0.03f;
constexpr float kPlinth = 0.06f;
constexpr uint32_t kSteel = 0xc2c7cd;

TarnInteraccionActivar& addHandle(Storage& storage, Object& part, const StorageOptions& options) {
    // Only the first handle can be locked. This has to be read before the new handle is stored
    // below.
    const bool isLocked = storage.handles.empty() && options.key;
    auto& handle = makeUsable(
        part, {.prompt = "OPENIT", .needs = isLocked ? options.key : std::nullopt, .refusal = options.refusal});
    // Added before the caller connects the mechanism, and run on every use, whether or not the
    // handle had a key.
    handle.ActivationEvent.add(handle, &TarnInteraccionActivar::ChangeRequired);
    handle.ActivationFailureEvent.add([part = Ref(part)] { audio::playAt("DoorLocked", part); });
    storage.handles.emplace_back(handle);
    return handle;
}

/// The drawer's origin is the middle of its front. Only that is solid, so that the view reaches what lies behind it.
Object& addDrawer(Storage& storage, Vec3 carcass, int count, uint32_t color, const std::string& material) {
    // The drawers share the height between plinth and top board: for the filing cabinet (1.1 -
    // 0.06 - 0.03) / 3, or about 0.337 each.
    const Vec3 size{carcass.x - 2 * kBoard, (carcass.y - kPlinth - kBoard) / float(count), carcass.z - 2 * kBoard};
    // Counts the compartments made so far. In the filing cabinet the tops are at 1.07, 0.733 and
    // 0.397, and the last drawer ends on the plinth at 0.06.
    const float top = carcass.y - kBoard - size.y * float(storage.inside.size());
    Object& drawer = storage.root.addChild("Drawer", {0, top - size.y / 2, carcass.z / 2});
    // The floor is 13 cm below the drawer's upper edge however high the front is, so it can lie
    // above the origin: at about 0.038 in the filing cabinet.
    const float floor = size.y / 2 - 0.13f;

    Shapes model;
    // Wider than the space between the walls, so that it overlaps their edges, and 12 mm lower
    // than its share, which leaves a gap between drawers.
    model.paint(color).box({}, {size.x + 0.02f, size.y - 0.012f, kBoard}, 0.006f);
    model.box({0, floor - 0.01f, -size.z / 2}, {size.x - 0.02f, 0.02f, size.z});
    model.mirrored([&] { model.box({size.x / 2 - 0.015f, floor + 0.04f, -size.z / 2}, {0.012f, 0.1f, size.z}); });
    model.paint(0xece6d4).box({0, 0.06f, 0.016f}, {0.1f, 0.04f, 0.004f});
    model.paint(kSteel).sides(6).tube(
        {{-0.07f, -0.02f, 0.01f}, {-0.06f, -0.02f, 0.045f}, {0.06f, -0.02f, 0.045f}, {0.07f, -0.02f, 0.01f}}, 0.008f);
    showModel(drawer, model, material);
    drawer.add<Body>(true);
    drawer.add<BoxCollider>(Vec3(size.x, size.y, 0.05f));
    // A child of the drawer, so that things parented to it move along. Adding it also moves the
    // next drawer down, so it has to come after top is worked out.
    storage.inside.emplace_back(drawer.addChild("Inside", {0, floor, -size.z * 0.45f}));
    return drawer;
}

}  // namespace

void addCarcass(Object& root, Vec3 size, uint32_t color, const std::string& material) {
    // Plinth, top, back and both sides. Each board is drawn and made solid with the same numbers,
    // so the front stays open to the view and to the hand.
    const std::pair<Vec3, Vec3> boards[] = {
        {{0, kPlinth / 2, 0}, {size.x, kPlinth, size.z}},
        {{0, size.y - kBoard / 2, 0}, {size.x + 0.01f, kBoard, size.z + 0.01f}},
        {{0, size.y / 2, (kBoard - size.z) / 2}, {size.x - 0.01f, size.y - 0.01f, kBoard}},
        {{(size.x - kBoard) / 2, size.y / 2, 0}, {kBoard, size.y - 0.01f, size.z}},
        {{(kBoard - size.x) / 2, size.y / 2, 0}, {kBoard, size.y - 0.01f, size.z}},
    };
    Object& carcass = root.addChild("Carcass");
    Shapes model;
    model.paint(color);
    for (const auto& [center, extent] : boards) {
        model.box(center, extent, 0.005f);
        carcass.add<BoxCollider>(extent, center);
    }
    showModel(carcass, model, material);
    // Paths avoid the full block, open front included.
    carcass.add<NavObstacle>(size, Vec3(0, size.y / 2, 0));
}

Storage addFilingCabinet(const Placement& at, const StorageOptions& options) {
    constexpr Vec3 kSize{0.5f, 1.1f, 0.6f};
    constexpr int kDrawers = 3;
    const Wiring wiring;
    Storage storage{placeObject("FilingCabinet", at)};
    addCarcass(storage.root, kSize, 0x6f7a78, "metal");
    for (int i = 0; i < kDrawers; ++i) {
        Object& drawer = addDrawer(storage, kSize, kDrawers, 0x8d9996, "metal");
        auto& slide = drawer.add<TranslateCajon>();
        // Taken from the shut position, so the drawer has to be in place by now: its z goes from
        // 0.3 to 0.75.
        slide.finala = drawer.localPosition() + kForward * 0.45f;
        slide.tiempo = 0.6f;
        slide.abreCajon = "DrawerOpen";
        slide.cierCajon = "DrawerClose";
        addHandle(storage, drawer, options).ActivationEvent.add(slide, &TranslateCajon::AbreCajon);
    }
    return storage;
}

Storage addChestOfDrawers(const Placement& at, const StorageOptions& options) {
    constexpr Vec3 kSize{0.8f, 0.8f, 0.5f};
    constexpr int kDrawers = 2;
    const Wiring wiring;
    Storage storage{placeObject("ChestOfDrawers", at)};
    addCarcass(storage.root, kSize, 0x7a5233, "wood");
    for (int i = 0; i < kDrawers; ++i) {
        Object& drawer = addDrawer(storage, kSize, kDrawers, 0x966a44, "wood");
        drawer.add<AudioSource>().clip = "DrawerOpen";
        auto& slide = drawer.add<TomaCajon>();
        slide.destinoX = 0;
        slide.destinoY = 0.38f;
        slide.abrir = "OPENIT";
        slide.cerrar = "CLOSEIT";
        addHandle(storage, drawer, options).ActivationEvent.add(slide, &TomaCajon::AbreCajon);
    }
    return storage;
}

// With a single door there is one handle, and a key locks the whole locker.
Storage addLocker(const Placement& at, const StorageOptions& options) {
    constexpr Vec3 kSize{0.5f, 1.8f, 0.45f};
    constexpr float kShelfHeight = 1.15f;
    const Wiring wiring;
    Storage storage{placeObject("Locker", at)};
    addCarcass(storage.root, kSize, 0x44617e, "metal");
    // The origin is the upper face of the shelf, as the board's centre is half its thickness
    // lower, so that things placed here stand on it.
    Object& shelf = storage.root.addChild("Inside", {0, kShelfHeight, 0});
    const Vec3 shelfSize{kSize.x - 0.04f, 0.02f, kSize.z - 0.06f};
    showModel(shelf, Shapes().paint(0x8fa0b0).box({0, -0.01f, 0}, shelfSize), "metal");
    shelf.add<BoxCollider>(shelfSize, Vec3(0, -0.01f, 0));
    storage.inside.emplace_back(shelf);

    Object& leaf = storage.root.addChild("Door", {-kSize.x / 2, 0, kSize.z / 2});
    // Measured from the hinge at the left front edge. The door covers heights from 0.055 to 1.775,
    // roughly from the plinth to the top board.
    const Vec3 center{kSize.x / 2, kSize.y / 2 + 0.015f, 0.012f};
    const Vec3 extent{kSize.x - 0.02f, kSize.y - 0.08f, 0.024f};
    Shapes model;
    model.paint(0x557aa0).box(center, extent, 0.006f).paint(0x1b222b);
    for (int slit = 0; slit < 4; ++slit)
        model.box({center.x, 1.5f + 0.045f * float(slit), 0.024f}, {0.26f, 0.016f, 0.004f});
    model.paint(kSteel).box({kSize.x - 0.07f, 1, 0.034f}, {0.025f, 0.14f, 0.024f}, 0.006f);
    showModel(leaf, model, "metal");
    leaf.add<Body>(true);

    auto& swing = leaf.add<AbreDoor>();
    swing.miBox = leaf.add<BoxCollider>(extent, center);
    swing.rotaY = -100;
    // The other way round than in the chest's TomaCajon, whose fields have the same names.
    swing.abrir = "CLOSEIT";
    swing.cerrar = "OPENIT";
    swing.abreCajon = "CabinetOpen";
    swing.cierraCajon = "CabinetClose";
    TarnInteraccionActivar& handle = addHandle(storage, leaf, options);
    swing.miString = handle;
    handle.ActivationEvent.add(swing, &AbreDoor::AbreCajon);
    return storage;
}

}  // namespace vant
