#pragma once

#include "platform/renderer/draw_list.h"

namespace vant::rendering {

/// A large mesh's triangles in small groups, for picking out those that a view can see. Drawing in software handles
/// triangles one at a time on one thread, and picking costs a small part of that.
class MeshClusters {
public:
    MeshClusters() = default;
    explicit MeshClusters(const Mesh& mesh);

    /// Appends the item's triangles that face the view and may show in it, the nearer groups first.
    void appendVisible(std::vector<uint32_t>& indices, const DrawItem& item, const DrawList& list) const;

private:
    /// One for each group.
    std::vector<Bounds> bounds_;
    /// One for each triangle, positive in front of it.
    std::vector<Vec4> planes_;
};

}  // namespace vant::rendering
