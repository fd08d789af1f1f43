/*
 * Turns draw items into calls over shared vertex and index arrays. A build sorts and groups the
 * items, then for each group either appends copies of its meshes placed in the world, or takes the
 * visible clusters of one large mesh, and cuts triangles that cannot show. Cutting compacts the
 * end of `indices` in place, so a call's run must still be the last one when it is cut. The calls
 * point into the given items, which must therefore outlive them and stay in place.
 */
#include "platform/renderer/batches.h"

#include <algorithm>
#include <set>

namespace vant::rendering {
namespace {

/// Copying a mesh of more indices than this takes longer than a call of its own.
constexpr uint32_t kMostBatchedIndices = 900;
/// Metres. Opaque things share a call only within one of these bands, so that near things are still drawn first.
constexpr std::array kDistanceBands{0.01f, 8.0f};
/// What Vertex::glows stands for: bright enough to reach the full colour through the roll-off.
constexpr Vec3 kGlowLight{1.3f};

// Light from a probe is worked out per vertex only in placed(), so an item with a probe has to be
// batched. The limit itself is still batched: 900 indices share a call, 903 may get their own.
bool needsOwnCall(const DrawItem& item) {
    if (!item.meshLasts || item.probe || item.role >= Role::SeeThrough) return false;
    return item.run.indexCount > kMostBatchedIndices && item.matrices.size() == 1 &&
           !MeshTransform(item.matrices[0]).mirrors();
}

/// Opaque things near to far, so that hidden pixels are not shaded; see-through things far to near.
auto drawingOrder(const DrawItem& item) {
    const bool farFirst = item.role >= Role::SeeThrough;
    // With the distance negated, see-through items at 10 and 3 metres sort as -10 and -3, the far
    // one first. Their sortingOrder is compared before that.
    return std::tuple(item.role, farFirst ? item.sortingOrder : 0, farFirst ? -item.distance : item.distance);
}

/// The items of each call. They are given in drawing order, and each call is made at the turn of its first.
std::vector<std::vector<const DrawItem*>> groupIntoCalls(std::span<const DrawItem> items) {
    std::vector<std::vector<const DrawItem*>> groups;
    std::map<std::pair<DrawState, long>, size_t> openGroups;
    for (const DrawItem& item : items) {
        size_t group = groups.size();
        if (!needsOwnCall(item)) {
            // Gives 0 up to 0.01, 1 up to and including 8, and 2 beyond. Items at 5 and 8 metres
            // can share a call; one at 8.5 cannot join them.
            const long band = std::ranges::lower_bound(kDistanceBands, item.distance) - kDistanceBands.begin();
            const bool keepsItsTurn = item.role >= Role::SeeThrough;
            // Finds the group open for this state, or notes the index that the next emplace_back
            // will give a new one.
            size_t& open = openGroups.try_emplace({item, keepsItsTurn ? 0 : band}, group).first->second;
            // A see-through item may join its group only while that group is the last, or it would
            // be drawn before things that it should cover. States A, B, A make three calls; A, A,
            // B make two.
            if (keepsItsTurn && open + 1 != groups.size()) open = group;
            group = open;
        }
        if (group == groups.size()) groups.emplace_back();
        groups[group].push_back(&item);
    }
    return groups;
}

}  // namespace

void Batches::build(DrawList& list, Vec2 pixels) {
    calls.clear();
    vertices.clear();
    indices.clear();
    clusters_.dropOrphans();
    forgetUnusedPlaces();
    std::ranges::stable_sort(list.items(), {}, drawingOrder);
    for (const std::vector<const DrawItem*>& group : groupIntoCalls(list.items())) {
        const DrawItem& leader = *group[0];
        const auto first = uint32_t(indices.size());
        // An item that needs its own call is never entered among the open groups, so it is alone
        // here and the leader speaks for the whole group.
        const bool batched = !needsOwnCall(leader);
        if (batched) {
            for (const DrawItem* item : group) append(*item);
            if (!leader.doubleSided) dropBackFaces(first, list.view());
        } else {
            const auto make = [&](MeshClusters& clusters) { clusters = MeshClusters(*leader.mesh); };
            clusters_.of(*leader.mesh, make).appendVisible(indices, leader, list);
        }
        if (indices.size() == first) continue;
        const DrawCall call{&leader, batched, {first, uint32_t(indices.size()) - first}};
        dropUnseen(call, list.view(), pixels);
        // Dropping may have shortened the array, so the count is taken again, and a call with
        // nothing left is not made.
        if (indices.size() > first) calls.push_back({&leader, batched, {first, uint32_t(indices.size()) - first}});
    }
}

void Batches::dropUnseen(const DrawCall& call, const View& view, Vec2 pixels) {
    // Pixels. The driver rounds corners to a fraction of a pixel, so whatever comes this near to a centre is kept.
    constexpr float kRounding = 1.0f / 64;
    constexpr uint8_t kBehindEye = 1 << 6;
    // Batched vertices are in the world already; a mesh's own vertices still need the item's one
    // matrix.
    const Mat4 toClip = call.batched ? view.worldToClip : view.worldToClip * call.item->matrices[0];
    // Each corner is placed once, however many triangles share it.
    const std::span<const Vertex> meshVertices = call.item->mesh->vertices;
    const size_t cornerCount = call.batched ? vertices.size() : meshVertices.size();
    // Grown before the loop, which holds references to three corners at once. Raising the stamp
    // then makes the corners of earlier calls stale without clearing them.
    if (corners_.size() < cornerCount) corners_.resize(cornerCount);
    ++stamp_;
    const auto cornerAt = [&](uint32_t index) -> const Corner& {
        Corner& corner = corners_[index];
        if (corner.stamp == stamp_) return corner;
        const Vec4 clip = toClip * Vec4(call.batched ? vertices[index].position : meshVertices[index].position, 1);
        corner.stamp = stamp_;
        corner.beyond = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // Two bits for each axis, which leaves bit 6 for kBehindEye. A corner with x = 3 and w
            // = 2 lies beyond the positive x side and sets bit 0.
            corner.beyond |= uint8_t((clip[axis] > clip.w) << (2 * axis) | (clip[axis] < -clip.w) << (2 * axis + 1));
        }
        if (clip.w <= 0) corner.beyond |= kBehindEye;
        // Has a meaning only where clip.w is above 0; the pixel test below leaves out triangles
        // with a corner behind the eye.
        corner.pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * pixels;
        return corner;
    };

    size_t kept = call.run.firstIndex;
    for (size_t i = call.run.firstIndex; i + 2 < indices.size(); i += 3) {
        const Corner &a = cornerAt(indices[i]), &b = cornerAt(indices[i + 1]), &c = cornerAt(indices[i + 2]);
        // All three corners must lie beyond the same side. A triangle with one corner past the
        // left edge and another past the right may still cross the view, so it stays.
        if (a.beyond & b.beyond & c.beyond) continue;
        if (!((a.beyond | b.beyond | c.beyond) & kBehindEye)) {
            const Vec2 low = glm::min(glm::min(a.pixel, b.pixel), c.pixel);
            const Vec2 high = glm::max(glm::max(a.pixel, b.pixel), c.pixel);
            // The first centre at or past the low edge must lie within the high one, across and up.
            const Vec2 firstCentre = glm::ceil(low - 0.5f - kRounding) + 0.5f;
            // Across, a triangle from 2.6 to 3.4 has its first centre at 3.5 and is dropped; one
            // that reaches 3.6 covers that centre and is kept.
            if (firstCentre.x > high.x + kRounding || firstCentre.y > high.y + kRounding) continue;
        }
        for (size_t corner = 0; corner < 3; ++corner) indices[kept++] = indices[i + corner];
    }
    indices.resize(kept);
}

void Batches::buildSamples(std::span<const DrawItem> items) {
    calls.clear();
    vertices.clear();
    indices.clear();
    std::set<std::pair<DrawState, bool>> sampled;
    for (const DrawItem& item : items) {
        const bool batched = !needsOwnCall(item);
        // An item too short for a triangle is passed over before its state is recorded, so a later
        // item can still stand for that state.
        if (item.run.indexCount < 3 || !sampled.emplace(item, batched).second) continue;
        DrawItem triangle = item;
        triangle.run.indexCount = 3;
        const auto first = uint32_t(indices.size());
        if (batched) {
            append(triangle);
        } else {
            const auto corners = std::span(item.mesh->indices).subspan(item.run.firstIndex, 3);
            indices.insert(indices.end(), corners.begin(), corners.end());
        }
        calls.push_back({&item, batched, {first, 3}});
    }
}

void Batches::dropBackFaces(size_t firstIndex, const View& view) {
    const Vec4 eye = view.eye();
    size_t kept = firstIndex;
    for (size_t i = firstIndex; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](size_t which) { return vertices[indices[i + which]].position; };
        const Vec3 normal = cross(corner(1) - corner(0), corner(2) - corner(0));
        // With eye.w at 1 this is the vector from the corner to the eye; at 0 the corner drops out
        // and the eye is one direction for the whole run. Edge-on and zero-area triangles give 0
        // and go too.
        if (dot(normal, Vec3(eye) - corner(0) * eye.w) <= 0) continue;
        for (size_t which = 0; which < 3; ++which) indices[kept++] = indices[i + which];
    }
    indices.resize(kept);
}

size_t Batches::HashPlacedKey::operator()(const PlacedKey& key) const {
    const auto& [mesh, first, count, matrices] = key;
    return std::hash<const void*>()(mesh) ^ std::hash<const void*>()(matrices) * 31 ^ (size_t(first) << 20 ^ count);
}

void Batches::append(const DrawItem& item) {
    const std::span run = std::span(item.mesh->indices).subspan(item.run.firstIndex, item.run.indexCount);
    const PlacedRun& place = placed(item);
    // The placed vertices begin at the mesh's vertex `lowest`. With 100 vertices already here and
    // a lowest of 40, mesh index 42 becomes 102. This must come before the insertion below, which
    // changes the vertex count.
    appendTriangles(indices, run, uint32_t(vertices.size()) - place.lowest, place.mirrors);
    vertices.insert(vertices.end(), place.vertices.begin(), place.vertices.end());
}

const Batches::PlacedRun& Batches::placed(const DrawItem& item) {
    const Mesh& mesh = *item.mesh;
    // A mesh that is made afresh for each frame would only fill the memory.
    PlacedRun& place =
        item.meshLasts ? placed_[{&mesh, item.run.firstIndex, item.run.indexCount, item.matrices.data()}] : passing_;
    place.lastUsed = builds_;
    // The key holds addresses, which a later mesh or matrix array may reuse, so the identity,
    // revision and matrix values are compared as well.
    const bool unchanged = item.meshLasts && place.mesh.lock() == mesh.identity() &&
                           place.meshRevision == mesh.revision() && place.lightMapArea == item.lightMapScaleOffset &&
                           std::ranges::equal(place.matrices, item.matrices) &&
                           (item.probe ? place.probe == *item.probe : !place.probe);
    if (unchanged) return place;

    const std::span run = std::span(mesh.indices).subspan(item.run.firstIndex, item.run.indexCount);
    const auto [lowest, highest] = std::ranges::minmax(run);
    if (highest >= mesh.vertices.size()) throw std::out_of_range("a mesh names a vertex that it does not have");
    place.mesh = mesh.identity();
    place.meshRevision = mesh.revision();
    place.matrices.assign(item.matrices.begin(), item.matrices.end());
    place.lightMapArea = item.lightMapScaleOffset;
    place.probe = item.probe ? std::optional(*item.probe) : std::nullopt;
    place.lowest = lowest;
    place.vertices.clear();

    transforms_.clear();
    for (const Mat4& matrix : item.matrices) transforms_.emplace_back(matrix);
    // An item without matrices is taken to be in world space already.
    if (transforms_.empty()) transforms_.emplace_back(Mat4(1));
    place.mirrors = transforms_[0].mirrors();
    const Vec4 area = item.lightMapScaleOffset;
    for (const Vertex& vertex : std::span(mesh.vertices).subspan(lowest, highest - lowest + 1)) {
        // A joint beyond the last matrix uses the last one, so with a single matrix all vertices
        // follow it.
        const MeshTransform& transform = transforms_[std::min<size_t>(vertex.joint, transforms_.size() - 1)];
        const Vec3 normal = transform.normal(vertex.normal);
        place.vertices.push_back({transform.point(vertex.position), normal, vertex.uv,
                                  vertex.lightMapUv * Vec2(area.x, area.y) + Vec2(area.z, area.w), vertex.color,
                                  item.probe && !vertex.glows ? item.probe->lightOn(normal) : kGlowLight});
    }
    return place;
}

void Batches::forgetUnusedPlaces() {
    // Each camera builds once a frame; what none has drawn for a while has most likely gone.
    constexpr uint32_t kForgetAfterBuilds = 120;
    // The sweep runs at every 120th build. A run last used in build 119 goes at 240; one used in
    // 120 is then exactly 120 old and stays until 360.
    if (++builds_ % kForgetAfterBuilds) return;
    std::erase_if(placed_, [&](const auto& entry) { return builds_ - entry.second.lastUsed > kForgetAfterBuilds; });
}

}  // namespace vant::rendering
