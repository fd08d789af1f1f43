/*
 * Keeps a renderer on the stage while it is enabled, and looks after its materials and baked
 * light. Materials are shared pointers that several renderers may hold; a parallel list of weak
 * pointers records which ones were made here. The baked light is cached until the centre of the
 * bounds or the stage's lighting revision changes.
 */
#include "platform/renderer/base_renderer.h"

#include "platform/renderer/stage.h"
#include "platform/scene/object.h"

namespace vant {

using rendering::stage;

const MaterialPtr& Renderer::ownMaterial(int index) {
    if (size_t(index) >= materials_.size()) materials_.resize(index + 1);
    ownMaterials_.resize(materials_.size());
    MaterialPtr& material = materials_[index];
    // Copies unless the slot still holds the material made here. Once setMaterial puts in another,
    // the pointers differ and the next call copies again.
    if (!material || material != ownMaterials_[index].lock()) {
        material = material ? copyMaterial(*material) : makeMaterial();
        ownMaterials_[index] = material;
    }
    return material;
}

void Renderer::setMaterial(MaterialPtr material, int index) {
    if (size_t(index) >= materials_.size()) materials_.resize(index + 1);
    materials_[index] = std::move(material);
}

void Renderer::setMaterials(std::vector<MaterialPtr> materials) { materials_ = std::move(materials); }

bool Renderer::isVisible() const {
    if (!isRunning()) return false;
    const Bounds box = bounds();
    return std::ranges::any_of(stage().cameras, [&](const Camera* camera) {
        return camera->layers.has(object().layer()) && camera->frames(box);
    });
}

bool Renderer::showsThroughWalls() const {
    return std::ranges::any_of(materials_, [](const MaterialPtr& each) { return each && each->alwaysOnTop; });
}

const LightProbe& Renderer::bakedLight() {
    const Vec3 center = bounds().center();
    if (center != litAt_ || litRevision_ != stage().lightingRevision) {
        bakedLight_ = bakedLightAt(center);
        litAt_ = center;
        litRevision_ = stage().lightingRevision;
    }
    return bakedLight_;
}

void Renderer::onEnable() { stage().add(*this); }

void Renderer::onDisable() { stage().remove(*this); }

}  // namespace vant
