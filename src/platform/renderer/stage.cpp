/*
 * Keeps the lists of running components that drawing reads, and does the stage's share of each
 * phase of a frame. Lights, occluders and outlines enter their list when enabled and leave it when
 * disabled, while each renderer also remembers its index. Watched objects are checked once in each
 * Visibility phase, and their components hear only of changes.
 */
#include "platform/renderer/stage.h"

#include "platform/renderer/gl/frame_painter.h"
#include "platform/scene.h"
#include "platform/scene/kind.h"

namespace vant {

using rendering::stage;

namespace rendering {

void Stage::add(Renderer& renderer) {
    renderer.stageIndex_ = renderers.size();
    renderers.push_back(&renderer);
}

void Stage::remove(Renderer& renderer) {
    // The last renderer fills the gap, so nothing is searched or shifted, but the order changes:
    // removing index 1 of 4 moves index 3 there. The renderer must be in the list, or its index
    // points at another one.
    renderers[renderer.stageIndex_] = renderers.back();
    renderers.back()->stageIndex_ = renderer.stageIndex_;
    renderers.pop_back();
}

void Stage::watchVisibility(Object& object) {
    // Watching twice has no effect. An entry starts as not visible, so the first report can only
    // be that the object became visible.
    if (std::ranges::count(watched_, Ref(object), &Watched::object) == 0) watched_.push_back({object});
}

void Stage::run(Phase phase) {
    switch (phase) {
        case Phase::Input: instances.clear(); break;
        case Phase::Visibility: reportVisibility(); break;
        case Phase::Draw: drawing(); break;
        case Phase::BetweenScenes:
            lighting = {};
            // Both numbers move on, so whoever compares a remembered one sees that the old scene's
            // lighting no longer holds.
            ++lightingRevision;
            ++sceneRevision;
            break;
        default: break;
    }
}

void Stage::reportVisibility() {
    std::erase_if(watched_, [](const Watched& entry) { return !entry.object; });
    // By index, because a hook may add to the list.
    for (size_t i = 0; i < watched_.size(); ++i) {
        Object& object = *watched_[i].object;
        const auto seen = [](const auto& component) {
            const Renderer* renderer = asKind<Renderer>(*component);
            return renderer && renderer->isVisible();
        };
        const bool visible = object.isActive() && std::ranges::any_of(object.components(), seen);
        // The new state is stored before the hooks run. They may make the list reallocate, so from
        // here on only the object and the local flag are used, not the entry.
        if (std::exchange(watched_[i].visible, visible) == visible) continue;
        object.broadcast([&](Component& each) { visible ? each.onBecameVisible() : each.onBecameInvisible(); });
    }
}

}  // namespace rendering

void Object::watchVisibility() { stage().watchVisibility(*this); }

void Light::onEnable() { stage().lights.push_back(this); }
void Light::onDisable() { std::erase(stage().lights, this); }

void Occluder::onEnable() { stage().occluders.push_back(this); }
void Occluder::onDisable() { std::erase(stage().occluders, this); }

void Outline::onEnable() { stage().outlines.push_back(this); }
void Outline::onDisable() { std::erase(stage().outlines, this); }

}  // namespace vant
