// The depot's young firs, in rows across the road from the main gate, waiting to be sold.

#include "platform/renderer/mesh_renderer.h"
#include "puzzles/effects/Combinador.h"
#include "puzzles/effects/RenderMultiple.h"
#include "scenes/christmas/depot.h"
#include "scenes/kit/items/model.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

constexpr int kRows = 6, kColumns = 3;
constexpr float kSpacing = 1.3f, kUntidiness = 0.3f;
constexpr float kFirHeight = 1.8f;

/// A fir is built of parts, which are merged as the level starts into the one mesh that the rows draw over and over.
void growFir(Object& fir) {
    constexpr uint32_t kNeedles = 0x1c4a34, kSnow = 0xe4ecf8;
    showModel(fir, Shapes().paint(0x4c3424).sides(6).cylinder({0, 0.2f, 0}, 0.07f, 0.4f));
    const std::tuple<float, float, float> tiers[] = {{0.3f, 0.62f, 0.75f}, {0.8f, 0.46f, 0.6f}, {1.22f, 0.3f, 0.58f}};
    for (const auto& [base, radius, height] : tiers) {
        addPart(fir, "Tier", Shapes().paint(kNeedles).sides(7).cone({0, base + height / 2, 0}, radius, height));
        addPart(fir, "Snow",
                Shapes().paint(kSnow).sides(7).cone({0, base + height * 0.8f, 0}, radius * 0.45f, height * 0.4f));
    }
    addPart(fir, "Tip", Shapes().paint(kSnow).sides(5).sphere({0, kFirHeight, 0}, 0.05f));
}

}  // namespace

void addNursery(Depot& depot) {
    Object& fir = placeObject("Firs", depot.at("nursery"));
    growFir(fir);
    fir.add<Combinador>();
    auto& rows = fir.add<RenderMultiple>();
    rows.rows = kRows;
    rows.columns = kColumns;
    rows.spacing = kSpacing;
    rows.noiseAmount = kUntidiness;
    // Only the copies are drawn, or the first fir would stand twice.
    fir.get<MeshRenderer>()->enabled = false;

    // They stand in the snow, so nobody walks through them.
    const Vec3 size{kSpacing * float(kRows), kFirHeight, kSpacing * float(kColumns)};
    addBulk(placeObject("FirBed", depot.at("nursery", {size.x / 2 - kSpacing / 2, 0, kSpacing / 2 - size.z / 2})),
            size);
}

}  // namespace vant
