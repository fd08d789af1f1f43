/*
 * Turns what one view sees of the scene into a flat list of draw items, each a run of a mesh with
 * the state to draw it in. For a scene the lights are gathered first, because an item's light mask
 * is made of indices into that list. What add, addFlat and addInstances take in goes through
 * addSubMesh, which settles the role, drops state that the material has no use for and measures
 * the distance. Items hold bare pointers, so probes and materials made for this list alone live in
 * its own members.
 */
#include "platform/renderer/draw_list.h"

#include "platform/renderer/flat_order.h"
#include "platform/renderer/stage.h"
#include "platform/scene.h"
#include "platform/scene/object.h"

namespace vant::rendering {
namespace {

float distanceTo(const Bounds& box, Vec3 point) { return distance(box.closestPoint(point), point); }

// The order of the tests decides: a see-through material that is always on top counts as OnTop,
// and a see-through decal as SeeThrough.
Role roleOf(const Material& material) {
    if (material.alwaysOnTop) return Role::OnTop;
    if (material.isSeeThrough()) return Role::SeeThrough;
    return material.decal ? Role::Decal : Role::Opaque;
}

/// Roughly how brightly it can light the item; 0 when not at all.
float strengthOn(const DrawItem& item, const PlacedLight& placed) {
    const Light& light = *placed.light;
    if (!light.layers.has(item.layer) || (light.confinedTo && !light.confinedTo->overlaps(item.bounds))) return 0;
    if (light.kind == Light::Kind::Directional) return light.intensity;
    // Fades evenly to nothing at the light's range, measured to the nearest point of the box. With
    // intensity 2 and range 10, an item 4 m away gets 2 * (1 - 0.4) = 1.2.
    return light.intensity * clamp01(1 - distanceTo(item.bounds, placed.position) / light.range);
}

}  // namespace

void DrawList::addScene() {
    gatherLights();
    // Has to exist before the loop, since shows() culls by the view alone while it is empty.
    occlusion_.emplace(view_, stage().occluders);
    // By index, because painting a flat renderer may enable another.
    const std::vector<Renderer*>& renderers = stage().renderers;
    // The size is read anew on each pass, so a renderer appended meanwhile gets its turn as well.
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderer& renderer = *renderers[i];
        if (!view_.layers.has(renderer.object().layer())) continue;
        const Bounds box = renderer.bounds();
        if (renderer.showsThroughWalls() ? view_.frames(box) : shows(box)) renderer.submit(*this);
    }
    for (const Instances& instances : stage().instances) addInstances(instances);
    for (const Outline* outline : stage().outlines) addOutline(*outline);
}

void DrawList::addEverything() {
    // Set before anything else, because gatherLights and shows both behave differently with it.
    everything_ = true;
    gatherLights();
    for (const Ref<Renderer>& renderer : findComponents<Renderer>(Search::IncludingInactive)) {
        // A drawing that is not running may not be ready to paint.
        const bool paints = dynamic_cast<FlatRenderer*>(renderer.get()) != nullptr;
        if (!renderer->isAwake() || (paints && !renderer->isRunning())) continue;
        if (view_.layers.has(renderer->object().layer())) renderer->submit(*this);
    }
    for (const Instances& instances : stage().instances) addInstances(instances);
    // Comes after the scene's own items, as it borrows a mesh from one of them.
    addRimKinds();

    // Counted beforehand, so that the copies appended below are not copied in turn. A mask of 1 is
    // bit 0, the first light gathered; without lights nothing is doubled.
    const size_t count = items_.size();
    for (size_t i = 0; i < count && !lights_.empty(); ++i) {
        if (!items_[i].material->lit) continue;
        items_[i].lights = 0;
        items_.push_back(items_[i]);
        items_.back().lights = 1;
    }
}

void DrawList::addOverlay(const FlatDrawing& drawing) {
    DrawItem item;
    item.mesh = &drawing.mesh();
    addFlat(item, drawing, {.alwaysOnTop = true, .fogged = false});
}

void DrawList::gatherLights() {
    if (everything_) {
        // Those that are off may be switched on.
        for (const Ref<Light>& light : findComponents<Light>(Search::IncludingInactive)) {
            lights_.push_back({light.get(), light->object().position(), light->object().forward()});
        }
        // A light's index must fit the 64 bits of an item's mask and the fixed array in lightsOn.
        lights_.resize(std::min(lights_.size(), kMaxLightsInView));
        return;
    }
    for (const Light* light : stage().lights) {
        const Vec3 position = light->object().position();
        // Requiring a positive range also keeps strengthOn from dividing by zero for the lights
        // that are gathered here.
        const bool reachesView = light->kind == Light::Kind::Directional ||
                                 (light->range > 0 && view_.frames(Bounds::around(position, Vec3(2 * light->range))));
        if (light->intensity > 0 && reachesView) lights_.push_back({light, position, light->object().forward()});
    }
    if (lights_.size() <= kMaxLightsInView) return;
    // Stable, so that lights at equal distances keep the stage's order and the same ones are
    // dropped each time.
    std::ranges::stable_sort(lights_, {},
                             [&](const PlacedLight& each) { return distance(each.position, view_.position); });
    lights_.resize(kMaxLightsInView);
}

uint64_t DrawList::lightsOn(const DrawItem& item) const {
    // Strengths are stored negated so that an ascending sort puts the strongest first; equal ones
    // go by the lower index. With strengths 0.2, 0.9 and 0.5 and a limit of 2, lights 1 and 2 are
    // kept and the mask is 0b110.
    std::array<std::pair<float, size_t>, kMaxLightsInView> reaching;
    size_t count = 0;
    for (size_t i = 0; i < lights_.size(); ++i) {
        if (const float strength = strengthOn(item, lights_[i]); strength > 0) reaching[count++] = {-strength, i};
    }
    const size_t kept = std::min<size_t>(count, qualitySettings().maxLightsPerThing);
    std::partial_sort(reaching.begin(), reaching.begin() + kept, reaching.begin() + count);
    uint64_t bits = 0;
    for (size_t i = 0; i < kept; ++i) bits |= uint64_t(1) << reaching[i].second;
    return bits;
}

DrawItem DrawList::itemFor(Renderer& renderer, const Mesh& mesh) {
    DrawItem item;
    // Null rather than a pointer to an empty block, because items with different pointers differ
    // in their DrawState and could not share a call.
    item.overrides = renderer.properties.empty() ? nullptr : &renderer.properties;
    item.mesh = &mesh;
    item.probe = &renderer.bakedLight();
    item.bounds = renderer.bounds();
    item.layer = renderer.object().layer();
    item.sortingOrder = renderer.sortingOrder;
    return item;
}

void DrawList::add(DrawItem item, std::span<const MaterialPtr> materials) {
    item.lights = lightsOn(item);
    for (size_t i = 0; i < materials.size(); ++i) {
        // Materials beyond the last sub-mesh draw that one again: two sub-meshes with three
        // materials give 0, 1, 1. An empty slot draws nothing, nor does a sub-mesh without a
        // material.
        if (materials[i]) addSubMesh(item, std::min(int(i), item.mesh->subMeshCount() - 1), *materials[i]);
    }
}

void DrawList::addFlat(DrawItem item, const FlatDrawing& drawing, FlatLook look) {
    item.lights = lightsOn(item);
    const std::vector<FlatBrush>& brushes = drawing.brushes();
    for (const int run : orderOfRuns(drawing)) addSubMesh(item, run, materialFor(brushes[run], look));
}

void DrawList::addInstances(const Instances& instances) {
    if (!instances.mesh || !instances.material || !view_.layers.has(instances.layer)) return;
    if (instances.subMesh < 0 || instances.subMesh >= instances.mesh->subMeshCount()) return;
    for (const Mat4& matrix : instances.matrices) {
        DrawItem item;
        item.bounds = instances.mesh->bounds().transformed(matrix);
        if (!(instances.material->alwaysOnTop ? view_.frames(item.bounds) : shows(item.bounds))) continue;
        item.mesh = instances.mesh.get();
        item.matrices = {&matrix, 1};
        // A deque does not move its elements when it grows at the end, so the pointers in earlier
        // items stay valid.
        item.probe = &instanceProbes_.emplace_back(bakedLightAt(item.bounds.center()));
        item.layer = instances.layer;
        item.lights = lightsOn(item);
        addSubMesh(item, instances.subMesh, *instances.material);
    }
}

void DrawList::addSubMesh(DrawItem item, int subMesh, const Material& material) {
    item.run = item.mesh->subMesh(subMesh);
    if (item.run.indexCount == 0) return;
    item.material = &material;
    item.role = roleOf(material);
    item.doubleSided |= material.doubleSided;
    // Clearing what an unlit material does not read lets items that differ only in it compare
    // equal.
    if (!material.lit) {
        item.lightMap = nullptr;
        item.lights = 0;
    }
    if (!material.lit || item.lightMap) item.probe = nullptr;
    // Relies on SeeThrough and OnTop being the last roles. For a box reaching from 2 m to 6 m
    // straight ahead, these get the 4 m of its centre and the others the 2 m of its nearest point.
    item.distance = item.role >= Role::SeeThrough ? distance(item.bounds.center(), view_.position)
                                                  : distanceTo(item.bounds, view_.position);
    items_.push_back(item);
}

const Material& DrawList::materialFor(const FlatBrush& brush, FlatLook look) {
    for (const BrushMaterial& made : brushMaterials_) {
        // The reference outlasts growth of the vector, since the material itself is held by a
        // shared pointer. Reusing it also gives runs with equal brushes and looks the same
        // material pointer, which DrawState compares.
        if (made.brush == brush && made.look == look) return *made.material;
    }
    const MaterialPtr material = makeMaterial(colors::white, brush.texture);
    material->blend = brush.additive ? Material::Blend::Additive : Material::Blend::Transparent;
    material->lit = look.lit;
    material->fogged = look.fogged;
    material->alwaysOnTop = look.alwaysOnTop;
    material->doubleSided = true;
    material->decal = !look.alwaysOnTop;
    if (brush.distanceField) {
        material->shader = "distance_field";
        material->setFloat("_Edge", brush.edge);
        material->setFloat("_Softness", brush.softness);
    }
    brushMaterials_.push_back({brush, look, material});
    return *material;
}

}  // namespace vant::rendering
