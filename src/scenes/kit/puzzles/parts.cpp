/*
 * Builds the small pieces that puzzles share and returns the component that a caller goes on to
 * bind or change. The helpers stack: a push button is a handle with a model, and a clue is a sheet
 * with two letterings. PuzzleScreen ties its object's active state to holding the player, so both
 * have to change through open() and close().
 */
#include "scenes/kit/puzzles/parts.h"

#include "platform/navigation/nav_obstacle.h"
#include "platform/renderer/mesh.h"
#include "puzzles/shared/game_access.h"

namespace vant {

Object& addPart(Object& parent, std::string name, const Shapes& model, Vec3 at, Vec3 angles) {
    return showModel(parent.addChild(std::move(name), at, euler(angles)), model).object();
}

MeshRenderer& addPane(Object& parent, std::string name, Vec3 at, Vec2 size, MaterialPtr material) {
    return parent.addChild(std::move(name), at, euler(kToFront)).add<MeshRenderer>(makeQuadMesh(size), material);
}

Text3D& addLettering(Object& parent, const std::string& text, Vec3 at, float size, uint32_t color, Vec2 box) {
    auto& lettering = parent.addChild("Lettering", at, euler(kToFront)).add<Text3D>();
    // Without a text no key is set, as for a clue's code, which is filled in later.
    if (!text.empty()) lettering.setKey(text);
    lettering.color = Color::hex(color);
    lettering.box = box;
    lettering.style.size = size;
    lettering.style.bold = true;
    // A box of zero counts as none, so there is nothing to shrink to.
    lettering.style.shrinksToFit = box != Vec2(0);
    return lettering;
}

TarnInteraccionActivar& addHandle(Object& parent, std::string name, Vec3 at, Vec3 size, const UseOptions& options) {
    Object& handle = parent.addChild(std::move(name), at);
    // A trigger can be aimed at without blocking anybody. Callers that need a solid box turn this
    // off through boxOf.
    handle.add<BoxCollider>(size).setTrigger(true);
    return makeUsable(handle, options);
}

TarnInteraccionActivar& addPushButton(Object& parent, std::string name, Vec3 at, uint32_t color, UseOptions options) {
    if (options.sound.empty()) options.sound = "Switch";
    // The box is 0.22 m wide around a rim of 0.124 m, which makes the button easier to aim at.
    TarnInteraccionActivar& button = addHandle(parent, std::move(name), at, {0.22f, 0.22f, 0.12f}, options);
    Shapes model;
    model.sides(16).paint(paints::black).cylinder({{0, 0, 0.008f}, kAlongZ}, 0.062f, 0.016f);
    model.glow(color).cylinder({{0, 0, 0.024f}, kAlongZ}, 0.045f, 0.03f, 0.008f);
    showModel(button.object(), model);
    return button;
}

// The object must have a BoxCollider, as those from addHandle do.
BoxCollider& boxOf(const Component& handle) { return *handle.object().get<BoxCollider>(); }

// Both boxes are centred at half the height, so the object's origin has to be at the bottom.
BoxCollider& addBulk(Object& object, Vec3 size) {
    object.add<NavObstacle>(size, kUp * size.y / 2.0f);
    return object.add<BoxCollider>(size, kUp * size.y / 2.0f);
}

Light& addShine(Object& parent, Vec3 at, uint32_t color, float range, float intensity) {
    auto& light = parent.addChild("Shine", at).add<Light>();
    light.color = Color::hex(color);
    light.range = range;
    light.intensity = intensity;
    return light;
}

Text3D& addClue(std::string name, const Placement& at, const std::string& heading) {
    constexpr uint32_t kInk = 0x10142a;
    Object& note = placeObject(std::move(name), at);
    Shapes sheet;
    sheet.glow(0xa89a48).box({0, 0, 0.003f}, {0.34f, 0.26f, 0.004f});
    sheet.glow(0x80784c).box({{0, 0.13f, 0.006f}, {0, 0, 4}}, {0.13f, 0.04f, 0.002f});
    showModel(note, sheet);
    addLettering(note, heading, {0, 0.06f, 0.008f}, 0.032f, kInk, {0.31f, 0.08f});
    Text3D& code = addLettering(note, "", {0, -0.04f, 0.008f}, 0.078f, 0x5e0d09, {0.32f, 0.12f});
    // A code stays on one line and shrinks to the box instead of breaking.
    code.style.wraps = false;
    code.style.letterSpacing = 0.05f;
    return code;
}

void PuzzleScreen::open() {
    object().setActive(true);
    holdPlayer();
}

void PuzzleScreen::close() {
    object().setActive(false);
    releasePlayer();
}

void PuzzleScreen::onFrame() {
    if (!isPlayerCaught()) return;
    // Closes first, so that listeners of `interrupted` find the screen already inactive.
    close();
    interrupted();
}

}  // namespace vant
