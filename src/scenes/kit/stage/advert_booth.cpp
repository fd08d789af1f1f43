/*
 * Builds a small monitor on a table and hands the game its screen, two materials, loading text and
 * camera viewpoint. It starts with the normal material and the text hidden.
 */
#include "flow/game/GameGestor.h"
#include "platform/materials.h"
#include "platform/renderer.h"
#include "platform/ui/text_3d.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/stage/stage_parts.h"

namespace vant {

namespace {

/// Out of every level's sight.
constexpr Vec3 kBoothPosition{0, 300, 0};
constexpr Vec2 kScreenSize{0.62f, 0.36f};

}  // namespace

void addAdvertBooth(GameGestor& game) {
    Object& booth = createObject("AdvertBooth", kBoothPosition);
    Shapes furniture;
    // The housing is 0.04 larger than the screen, which leaves a rim of 0.02 on each side.
    furniture.glow(0x15181d).box({0, 0, 0.03f}, {kScreenSize + 0.04f, 0.04f}, 0.008f);
    // The foot's underside is at -0.35, just where the table top below lies, so moving one means
    // moving the other.
    furniture.box({0, -0.26f, 0.05f}, {0.06f, 0.16f, 0.03f}).box({0, -0.34f, 0.03f}, {0.26f, 0.02f, 0.16f});
    furniture.glow(0x0c0d10).box({0, -0.37f, 0}, {2.4f, 0.04f, 0.9f});
    showModel(booth, furniture);

    game.normal = makeUnlitMaterial(colors::white, namedMaterial("screen-text")->texture());
    game.loading = makeUnlitMaterial(Color::hex(0x10305a));
    game.monitor = booth.addChild("Screen").add<MeshRenderer>(Shapes().quad({}, kScreenSize).mesh(), game.normal);

    // Stands slightly off the screen, as two surfaces in one plane would flicker.
    auto& notice = booth.addChild("Loading", kBack * 0.005f).add<Text3D>();
    notice.setKey("Stage/loading");
    notice.style.size = 0.05f;
    notice.object().setActive(false);
    game.TxtLoading = notice.object();
    game.posCamera = booth.addChild("Viewpoint", kBack * 0.62f);
}

}  // namespace vant
