#pragma once

#include <vector>

#include "platform/renderer/lighting.h"
#include "platform/renderer/material.h"
#include "platform/scene/component.h"

namespace vant {

namespace rendering {
class DrawList;
class Stage;
}  // namespace rendering

/// Anything that cameras draw. The components of its object hear when it comes into view and when it leaves.
class Renderer : public PlatformComponent {
public:
    /// Values that take the place of its materials' own, for this renderer alone.
    PropertyBlock properties;
    /// Among see-through things, a higher order is drawn later whatever the distances.
    int sortingOrder = 0;

    // Materials: one for each sub-mesh. Any beyond those draw the last sub-mesh again, on top.

    /// The first material as it is, which other renderers may be using too. Null when there is none.
    MaterialPtr sharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    const std::vector<MaterialPtr>& sharedMaterials() const { return materials_; }
    /// That material, replaced on first use by a copy that belongs to this renderer. A plain one when there is none.
    const MaterialPtr& ownMaterial(int index = 0);
    void setMaterial(MaterialPtr material, int index = 0);
    void setMaterials(std::vector<MaterialPtr> materials);

    /// In the world.
    virtual Bounds bounds() const = 0;
    /// Whether it is running and a running camera frames it and draws its layer. Walls in between make no difference.
    bool isVisible() const;

protected:
    void onEnable() override;
    void onDisable() override;

    /// The baked light in the middle of its bounds.
    const LightProbe& bakedLight();

private:
    friend class rendering::DrawList;
    friend class rendering::Stage;

    /// Adds its triangles for a camera that has it in view.
    virtual void submit(rendering::DrawList& list) = 0;
    virtual bool showsThroughWalls() const;

    std::vector<MaterialPtr> materials_;
    std::vector<std::weak_ptr<Material>> ownMaterials_;
    size_t stageIndex_ = 0;
    LightProbe bakedLight_;
    Vec3 litAt_;
    uint32_t litRevision_ = 0;
};

}  // namespace vant
