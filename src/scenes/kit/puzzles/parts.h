#pragma once

// What the puzzles' templates are put together from. Their fronts are towards +Z, so the right hand of whoever stands
// before one is at -X.

#include "platform/audio.h"
#include "platform/physics/collider.h"
#include "platform/renderer/forward.h"
#include "platform/renderer/light.h"
#include "platform/renderer/material.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/scene.h"
#include "platform/shapes.h"
#include "platform/ui/text_3d.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/items/usables.h"

namespace vant {

/// The paints of the company's equipment.
namespace paints {
constexpr uint32_t steel = 0x9aa2ac, casing = 0x59616c, charcoal = 0x262a31, black = 0x0c0d10, plastic = 0xc9c3b2;
constexpr uint32_t amber = 0xf2b134, red = 0xe5483a, green = 0x58e08a, cyan = 0x4fe3ff, violet = 0xb866ff;
constexpr uint32_t paper = 0xe9e7e1;
}  // namespace paints

/// The angles that turn a quad, a disc or a text to the front, and those that point a cylinder there.
constexpr Vec3 kToFront{0, 180, 0};
constexpr Vec3 kAlongZ{90, 0, 0};

/// A child that shows a model.
Object& addPart(Object& parent, std::string name, const Shapes& model, Vec3 at = {}, Vec3 angles = {});
/// A picture that is seen from the front.
MeshRenderer& addPane(Object& parent, std::string name, Vec3 at, Vec2 size, MaterialPtr material);
/// A key or a plain text, read from the front. It wraps and shrinks to fit `box`, if that is given.
Text3D& addLettering(Object& parent, const std::string& text, Vec3 at, float size, uint32_t color, Vec2 box = {});
/// A child with a box that the player can use.
TarnInteraccionActivar& addHandle(Object& parent, std::string name, Vec3 at, Vec3 size, const UseOptions& options);
/// A handle that shows as a lit, round button.
TarnInteraccionActivar& addPushButton(Object& parent, std::string name, Vec3 at, uint32_t color, UseOptions options);
BoxCollider& boxOf(const Component& handle);
/// Makes a box that stands on the object's floor solid, and keeps paths out of it.
BoxCollider& addBulk(Object& object, Vec3 size);
/// Light that reaches only a step or two: the shine of a screen or a lamp.
Light& addShine(Object& parent, Vec3 at, uint32_t color, float range, float intensity = 0.7f);
/// A sticky note on a wall under that heading. Gives the text for the code.
Text3D& addClue(std::string name, const Placement& at, const std::string& heading);

/// A screen that holds the player still while it shows. Its object starts inactive.
class PuzzleScreen : public Component {
public:
    /// Above the HUD and below the cinema background.
    static constexpr int kOrder = 40;

    /// It has closed because an enemy caught the player.
    Event<> interrupted;

    void open();
    /// Frees the player, unless he has been caught meanwhile.
    void close();

private:
    void onFrame() override;
};

}  // namespace vant
