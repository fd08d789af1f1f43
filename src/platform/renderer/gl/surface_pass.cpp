#include "platform/renderer/gl/surface_pass.h"

#include <fmt/core.h>

#include <bit>
#include <set>

#include "platform/scheduler.h"

namespace vant::rendering {
namespace {

/// How far a decal is pulled towards the camera: by its slope, and in steps of the depth buffer.
constexpr float kDecalSlopeBias = -1;
constexpr float kDecalDepthBias = -8;
/// The part of a spot's cone that has its full light.
constexpr float kSpotCore = 0.5f;
/// Metres. A directional light is a point light this far away that does not fade.
constexpr float kSkyDistance = 1e4f;
/// A software driver draws only what has been flushed to it, on threads of its own. Flushing a scene after its 4th,
/// 8th, 16th... call lets it draw the first calls while the rest are sent. Each flush costs it a pass over the screen.
constexpr size_t kFirstFlush = 4;

bool isFlushDue(size_t callsMade) { return callsMade >= kFirstFlush && std::has_single_bit(callsMade); }

void setEnabled(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void setRasterState(const DrawState& state) {
    const Material& material = *state.material;
    const Role role = state.role;
    const bool isMask = role == Role::OutlineMask;
    const bool isRim = role > Role::OutlineMask && role < Role::SeeThrough;

    setEnabled(GL_CULL_FACE, !state.doubleSided);
    setEnabled(GL_DEPTH_TEST, !isMask && role != Role::RimAlways && role != Role::OnTop);
    glDepthFunc(role == Role::RimWhereHidden ? GL_GREATER : GL_LEQUAL);
    glDepthMask(role <= Role::Decal);
    setEnabled(GL_POLYGON_OFFSET_FILL, material.decal);
    glPolygonOffset(kDecalSlopeBias, kDecalDepthBias);
    setEnabled(GL_STENCIL_TEST, isMask || isRim);
    glStencilFunc(isMask ? GL_ALWAYS : GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, isMask ? GL_REPLACE : GL_KEEP);

    setEnabled(GL_BLEND, material.isSeeThrough() || isMask);
    if (isMask) {
        glBlendFunc(GL_ZERO, GL_ONE);
    } else {
        const bool adds = material.blend == Material::Blend::Additive;
        glBlendFuncSeparate(GL_SRC_ALPHA, adds ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
}

const Fog* fogOn(const Material& material) {
    if (!material.fogged) return nullptr;
    if (fog().enabled) return &fog();
    return haze().enabled ? &haze() : nullptr;
}

ProgramRecipe recipeFor(const DrawState& state) {
    const Material& material = *state.material;
    const auto property = [&](std::string_view name) { return findProperty(name, material, state.overrides); };
    const auto hasTexture = [&](std::string_view name) { return valueOr(property(name), TexturePtr()) != nullptr; };

    ProgramRecipe recipe{"surface", material.shader};
    recipe.define("OWN_SHADER", !material.shader.empty());
    recipe.define("BASE_MAP", hasTexture(kBaseMap));
    recipe.define("EMISSION_MAP", hasTexture(kEmissionMap));
    recipe.define(state.lightMap ? "LIGHT_MAP" : "PROBE_LIGHT", material.lit);
    if (state.lights) recipe.define(fmt::format("MOVING_LIGHTS {}", qualitySettings().maxLightsPerThing));
    recipe.define("CUTOUT", material.blend == Material::Blend::Cutout);
    recipe.defineKeywords(material);
    return recipe;
}

void setTextureMatrix(const Program& program, const DrawState& state) {
    const auto property = [&](std::string_view name) { return findProperty(name, *state.material, state.overrides); };
    const Vec4 tiling = valueOr(property(kBaseMapTiling), Vec4(1, 1, 0, 0));
    const Mat4 rotation = valueOr(property(kTextureRotation), Mat4(1));
    const Mat4 fromCenter = composeMatrix({0.5f, 0.5f, 0}, {}, Vec3(1));
    const Mat4 tiledToCenter = composeMatrix({tiling.z - 0.5f, tiling.w - 0.5f, 0}, {}, {tiling.x, tiling.y, 1});
    program.set("uTextureMatrix", fromCenter * rotation * tiledToCenter);
}

void setFog(const Program& program, const View& view, const Material& material) {
    const Fog* air = fogOn(material);
    if (!air) return program.set("uFogPlane", Vec4(0));
    const float depth = std::max(air->end - air->start, 1e-3f);
    program.set("uFogPlane", Vec4(view.forward, -dot(view.forward, view.position) - air->start) / depth);
    // What only brightens has to fade to nothing, not to the fog's colour.
    program.set("uFogColor", material.blend == Material::Blend::Additive ? Vec4(0) : air->color.rgba());
}

/// Three vectors for each light, as the fragment shader reads them.
void setLights(const Program& program, std::span<const PlacedLight> lights, uint64_t chosen) {
    std::vector<Vec4> packed;
    for (size_t i = 0; i < lights.size(); ++i) {
        if (!(chosen >> i & 1)) continue;
        const auto& [light, position, direction] = lights[i];
        Vec4 place(position, 1 / (light->range * light->range));
        Vec4 cone(0, 0, 0, 1);
        if (light->kind == Light::Kind::Directional) place = Vec4(-direction * kSkyDistance, 0);
        if (light->kind == Light::Kind::Spot) {
            const float rim = std::cos(radians(light->spotAngle / 2));
            const float core = std::cos(radians(light->spotAngle / 2 * kSpotCore));
            cone = Vec4(-direction, -rim) / std::max(core - rim, 1e-5f);
        }
        packed.insert(packed.end(), {place, cone, light->color.rgba() * light->intensity});
    }
    program.set("uLights", packed);
    program.set("uLightCount", int(packed.size() / 3));
}

/// What of a texture decides how the device reads it.
auto samplingOf(const Texture* texture) {
    if (!texture) return std::tuple(false, false, false, false, false);
    const TextureOptions& options = texture->options();
    return std::tuple(true, texture->image().format() == Image::Format::Alpha, options.repeats, options.mipMaps,
                      options.smooth);
}

/// What the device builds a way of drawing for: the program, how it meets what is drawn already, the layout of the
/// vertices and the kinds of texture.
auto preparationOf(const DrawItem& item) {
    const auto texture = [&](std::string_view name) {
        return samplingOf(valueOr(findProperty(name, *item.material, item.overrides), TexturePtr()).get());
    };
    return std::tuple(recipeFor(item), item.role, item.material->blend, item.material->decal, item.doubleSided,
                      item.meshLasts, item.probe != nullptr, texture(kBaseMap), texture(kEmissionMap),
                      samplingOf(item.lightMap));
}

}  // namespace

void SurfacePass::drawCamera(const Camera& camera, const Texture& target, Camera::Clear clear) {
    DrawList list{View(camera)};
    list.addScene();
    const bool clearsColor = clear == Camera::Clear::Everything;
    // A camera that draws over others often has nothing in view, and even clearing costs a pass over the screen.
    if (!clearsColor && list.items().empty()) return;
    device_.drawInto(target, true);
    if (clear != Camera::Clear::Nothing) {
        const Color background = fog().enabled ? fog().color : camera.background;
        device_.clear(target, clearsColor ? std::optional(background) : std::nullopt, true);
    }
    draw(list, target.size(), true);
}

void SurfacePass::prepareCamera(const Camera& camera, const Texture& target) {
    DrawList list{View(camera)};
    list.addEverything();
    sendTextures(list);
    // Only what tells the device how to draw matters.
    std::set<decltype(preparationOf(list.items()[0]))> prepared;
    std::erase_if(list.items(), [&](const DrawItem& item) { return !prepared.insert(preparationOf(item)).second; });
    batches_.buildSamples(list.items());
    device_.drawInto(target, true);
    glViewport(0, 0, 1, 1);
    if (!batches_.indices.empty()) device_.uploadBatches(batches_);
    for (const DrawCall& call : batches_.calls) draw(list, call);
}

void SurfacePass::sendTextures(const DrawList& list) {
    for (const DrawItem& item : list.items()) {
        // Binding is what sends a texture to the device the first time.
        if (const Program* program = programs_.use(recipeFor(item))) {
            program->setProperties(device_, *item.material, item.overrides);
        }
        if (item.lightMap) device_.bindTexture(kCallersUnit, item.lightMap);
    }
}

void SurfacePass::drawOverlay(const FlatDrawing& drawing, const Texture& target) {
    DrawList list{View(target.size())};
    list.addOverlay(drawing);
    device_.drawInto(target, false);
    draw(list, target.size(), false);
}

void SurfacePass::draw(DrawList& list, Vec2 pixels, bool isScene) {
    batches_.build(list, pixels);
    if (!batches_.indices.empty()) device_.uploadBatches(batches_);
    for (size_t made = 0; const DrawCall& call : batches_.calls) {
        draw(list, call);
        if (isScene && isFlushDue(++made)) glFlush();
    }
}

void SurfacePass::draw(const DrawList& list, const DrawCall& call) {
    const DrawItem& item = *call.item;
    const Material& material = *item.material;
    const Program* program = programs_.use(recipeFor(item));
    if (!program) return;

    program->set("uWorldToClip", list.view().worldToClip);
    program->set("uMeshToWorld", call.batched ? Mat4(1) : item.matrices[0]);
    program->set("uTime", gameTime());
    program->setProperties(device_, material, item.overrides);
    if (!material.hasKeyword(kEmissionKeyword)) program->set(kEmissionColor, Vec4(0));
    setTextureMatrix(*program, item);
    setFog(*program, list.view(), material);
    if (item.lights) setLights(*program, list.lights(), item.lights);
    if (item.lightMap) {
        device_.bindTexture(kCallersUnit, item.lightMap);
        program->set("uLightMapArea", call.batched ? Vec4(1, 1, 0, 0) : item.lightMapScaleOffset);
        program->set("uLightMapRange", kLightMapRange);
    }

    setRasterState(item);
    call.batched ? device_.bindBatches() : device_.bindMesh(*item.mesh);
    device_.drawTriangles(call.run);
}

}  // namespace vant::rendering
