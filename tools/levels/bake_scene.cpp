/*
 * Gathers what the light in one room depends on into flat arrays of sheets, triangles, corners and
 * lamps. The constructor adds the room in full and then the shells and lamps of its neighbours,
 * and digest sums this up as a key for stored results. The scene keeps a reference to the room,
 * which must outlive it.
 */
#include "levels/bake_scene.h"

#include <set>

#include "levels/atlas.h"

namespace vant::levels {
namespace {

/// Neighbours only throw light back through an opening, so theirs can be coarse.
constexpr float kNeighbourTexel = 0.8f;

}  // namespace

size_t BakeScene::Sheet::texelAt(Vec2 onPatch) const {
    const int x = std::clamp(int(onPatch.x * float(counts.x - 1) + 0.5f), 0, counts.x - 1);
    const int y = std::clamp(int(onPatch.y * float(counts.y - 1) + 0.5f), 0, counts.y - 1);
    return firstTexel + y * counts.x + x;
}

BakeScene::BakeScene(const Plan& plan, const Room& baked) : room(baked), lightingCount(int(plan.lightings.size())) {
    add(room, room.texel, false);
    std::optional<Vec3> nearestSky = room.sky;
    // The set drops a neighbour that is listed twice and goes by index, so the order of the list
    // changes neither the sky nor the digest.
    for (const size_t index : std::set(room.neighbours.begin(), room.neighbours.end())) {
        add(plan.rooms[index], kNeighbourTexel, true);
        if (!nearestSky) nearestSky = plan.rooms[index].sky;
    }
    sky = nearestSky.value_or(Vec3(0));
    if (nearestSky && plan.moon) lamps.push_back(*plan.moon);
}

void BakeScene::add(const Room& source, float spacing, bool shellOnly) {
    std::vector<uint32_t> sheetOfPatch;
    for (const Patch& patch : source.patches) {
        // A skipped patch gets the index of the next sheet, but its faces are skipped below as
        // well, so that index is not used.
        sheetOfPatch.push_back(uint32_t(sheets.size()));
        if (shellOnly && !patch.isShell) continue;
        const Sheet& sheet = sheets.emplace_back(patch, texelCounts(patch, spacing), texelCount);
        texelCount += sheet.counts.x * sheet.counts.y;
    }
    for (const Face& face : source.faces) {
        if (!face.castsShadow || (shellOnly && !source.patches[face.patch].isShell)) continue;
        // A face of four corners becomes the triangles 0, 1, 2 and 0, 2, 3.
        for (int second = 1; second < (face.shape.isTriangle() ? 2 : 3); ++second) {
            const std::array<Vec2, 4>& at = face.onPatch;
            triangles.push_back({sheetOfPatch[face.patch], {at[0], at[second], at[second + 1]}});
            for (const int corner : {0, second, second + 1}) corners.push_back(face.shape.corners[corner].position);
        }
    }
    lamps.insert(lamps.end(), source.lamps.begin(), source.lamps.end());
}

Digest BakeScene::digest() const {
    Digest digest;
    // The count of the room's own patches tells its sheets from those of the neighbours.
    digest.add(room.bounds, room.ambient, sky, lightingCount, room.patches.size(), triangles, corners, lamps);
    for (const Sheet& sheet : sheets) {
        for (const Shapes::Corner& corner : sheet.patch.corners) digest.add(corner.position, corner.normal);
        digest.add(sheet.counts, sheet.patch.albedo, sheet.patch.glow, sheet.patch.glowsIn);
    }
    return digest;
}

}  // namespace vant::levels
