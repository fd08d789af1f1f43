// What stands in the lobby's two showcases.

#include "frontend/menu/LerpCamera.h"
#include "platform/level.h"
#include "platform/renderer.h"
#include "scenes/kit/figures/ornaments.h"
#include "scenes/kit/items/item_models.h"
#include "scenes/kit/items/model.h"
#include "scenes/menu/lobby.h"

namespace vant {

namespace {

// Models are built small and enlarged by this: a sign centred at 0.23 ends up about 0.41 above its
// place.
constexpr float kScale = 1.8f;
constexpr int kPortraitPixels = 256;
constexpr uint32_t kForbiddingRed = 0xe03024;

/// A plinth with a rod, for something shown a hand's breadth above it.
Shapes stand() {
    Shapes model;
    model.paint(0x241f2b).sides(16).cylinder({0, 0.022f, 0}, 0.12f, 0.045f, 0.006f);
    model.paint(0xe0b53c).sides(6).cylinder({0, 0.11f, 0}, 0.008f, 0.14f);
    return model;
}

// Puts a glowing ring and a slanted bar in front of a model. Both are centred 0.23 up, where the
// signs on a stand have their middle, and the bar's length of 2 * 0.14 reaches right across the
// ring.
void strikeOut(Shapes& model) {
    constexpr Vec3 kMiddle{0, 0.23f, 0.05f};
    constexpr float kRadius = 0.14f;
    model.glow(kForbiddingRed).sides(20).torus({kMiddle, {90, 0, 0}}, kRadius, 0.009f);
    model.box({kMiddle, {0, 0, 45}}, {2 * kRadius, 0.018f, 0.018f});
}

Shapes noAdverts() {
    Shapes model = stand();
    model.paint(0x30343c).box({0, 0.23f, 0}, {0.22f, 0.15f, 0.03f}, 0.006f);
    model.glow(0x5888c8).box({0, 0.23f, 0.016f}, {0.195f, 0.125f, 0.002f});
    model.glow(0xffffff).extrude({0, 0.23f, 0.02f}, {{-0.03f, 0}, {0.025f, 0.035f}, {0.025f, -0.035f}}, 0.002f);
    strikeOut(model);
    return model;
}

Shapes noSpiders() {
    Shapes model = stand();
    model.paint(0xb8c0cc).sides(10).ellipsoid({0, 0.215f, 0}, {0.038f, 0.05f, 0.03f}).sphere({0, 0.275f, 0}, 0.024f);
    model.sides(4).mirrored([&] {
        // Three legs a side, fanned out by height: the knees are at 0.205, 0.245 and 0.285, and
        // the feet at 0.15, 0.22 and 0.29.
        for (float spread : {-1, 0, 1}) {
            const float knee = 0.245f + 0.04f * spread;
            model.tube({{0.02f, 0.235f, 0}, {0.07f, knee, 0.015f}, {0.1f, knee - 0.025f + 0.03f * spread, 0}}, 0.006f);
        }
    });
    strikeOut(model);
    return model;
}

Exhibit addExhibit(const Marker& place) {
    const auto viewFrom = [&](const char* name, Vec3 offset, float pitch) -> Object& {
        // The offset is measured in the place's own directions, and the half turn makes the view
        // look back at the exhibit from in front.
        return createObject(name, place.pointAt(offset), place.rotation * euler(pitch, 180, 0));
    };
    auto& portrait = viewFrom("PortraitCamera", {0, 0.46f, 1.2f}, 2).add<Camera>();
    // Disabled, it draws nothing by itself, and the picture is made only on request. Each exhibit
    // has its own target, so one portrait does not overwrite another.
    portrait.enabled = false;
    portrait.fieldOfView = 32;
    portrait.target = makeRenderTarget(kPortraitPixels, kPortraitPixels);
    // Looking down lifts the exhibit clear of the page at the bottom of the screen.
    return {viewFrom("ExhibitView", {0, 0.5f, 2.2f}, 16), portrait};
}

/// Fills a showcase from the left.
class Showcase {
public:
    Showcase(std::vector<Marker> places, std::vector<Exhibit>& exhibits)
        : places_(std::move(places)), exhibits_(exhibits) {}

    Object& next() {
        // The number of exhibits so far is also the index of the next free place, so the list has
        // to start empty. With fewer places in the level than exhibits, at() throws.
        const Marker& place = places_.at(exhibits_.size());
        exhibits_.push_back(addExhibit(place));
        Object& object = createObject("Exhibit", place.position, place.rotation);
        object.setLocalScale(Vec3(kScale));
        return object;
    }

private:
    std::vector<Marker> places_;
    // Refers to the lobby's own list, which therefore has to outlive the showcase.
    std::vector<Exhibit>& exhibits_;
};

}  // namespace

void addExhibits(const Level& level, Lobby& lobby) {
    using enum Figurine;
    Showcase collection(level.markers("collection.place"), lobby.collection);
    // The position in this list becomes the entry's number on the collection page: Boss takes the
    // texts of "Collection/0" and Detonator those of "Collection/6". Reordering the figures means
    // reordering the texts.
    for (Figurine which : {Boss, GoldenEgg, Gul, UglyGul, StoneDorn, Ripper, Detonator}) {
        addFigurine(collection.next(), which);
    }

    Showcase rewards(level.markers("rewards.place"), lobby.rewards);
    for (Figurine which : {Hunter, Dorn, Jester, Cleaner}) addFigurine(rewards.next(), which);
    Object& weapon = rewards.next();
    showModel(weapon, stand());
    Object& gun = weapon.addChild("Gun", {0, 0.16f, 0}, euler(-30, 90, 0));
    // Multiplied by the exhibit's own 1.8, this shows the gun at 0.99 of its modelled size.
    gun.setLocalScale(Vec3(0.55f));
    showModel(gun, gunModel());
    showModel(rewards.next(), noAdverts());
    showModel(rewards.next(), noSpiders());

    // The indices follow the order in which the rewards were added above, from Hunter at 0 to
    // Cleaner at 3, so a figure put in front of them would shift these views.
    LerpCamera& camera = *lobby.camera;
    camera.posHunter = lobby.rewards[0].view;
    camera.posDornS = lobby.rewards[1].view;
    camera.posJoker = lobby.rewards[2].view;
    camera.posRobot = lobby.rewards[3].view;
}

}  // namespace vant
