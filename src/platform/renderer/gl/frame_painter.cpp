#include "platform/renderer/gl/frame_painter.h"

#include <set>

#include "platform/device.h"
#include "platform/physics/between_steps.h"
#include "platform/renderer/gl/effect_passes.h"
#include "platform/renderer/gl/surface_pass.h"
#include "platform/renderer/stage.h"
#include "platform/scene.h"
#include "platform/scene/object.h"

namespace vant::rendering {
namespace {

Refs<ImageEffect> effectsOf(const Ref<Camera>& camera) {
    Refs<ImageEffect> effects = camera->object().getAll<ImageEffect>();
    std::erase_if(effects, [](const Ref<ImageEffect>& effect) { return !effect->isRunning(); });
    return effects;
}

bool hasEffects(const Ref<Camera>& camera) { return !effectsOf(camera).empty(); }

/// Those that draw to the screen, without any that a later one would paint over.
Refs<Camera> screenCameras() {
    Refs<Camera> cameras;
    for (const Ref<Camera>& camera : runningCameras()) {
        if (camera->target) continue;
        if (camera->clear == Camera::Clear::Everything) cameras.clear();
        cameras.push_back(camera);
    }
    return cameras;
}

Texture screenSizedTarget() { return {int(device::screenSize().x), int(device::screenSize().y)}; }

/// The 3D view is drawn this much smaller than the screen.
float viewScale(const Texture& screen) {
    return std::min(1.0f, float(qualitySettings().maxViewHeight) / float(screen.height()));
}

/// Of the cameras that draw to the screen, the first that draws straight onto it, without passing through an image.
/// Those after the last effect do, which saves copying the whole picture once more.
Refs<Camera>::const_iterator firstDirect(const Refs<Camera>& cameras, float scale) {
    const auto direct = std::find_if(cameras.rbegin(), cameras.rend(), hasEffects).base();
    if (direct == cameras.begin() && (scale < 1 || qualitySettings().smoothsEdges)) return cameras.end();
    return direct;
}

}  // namespace

struct FramePainter::Parts {
    Device device;
    Programs programs;
    SurfacePass surfaces{device, programs};
    EffectPasses effects{device, programs};
    FlatDrawing overlay;
};

FramePainter::FramePainter() : parts_(std::make_unique<Parts>()) {}

FramePainter::~FramePainter() = default;

void FramePainter::drawFrame() { drawFrame(parts_->device.window(device::screenSize())); }

Image FramePainter::captureFrame() {
    Texture screen = screenSizedTarget();
    drawFrame(screen);
    return readBack(screen);
}

Image FramePainter::readWindow() { return readBack(parts_->device.window(device::screenSize())); }

Image FramePainter::readBack(const Texture& target) { return parts_->device.read(target); }

DrawCounts FramePainter::counts() const { return parts_->device.counts; }

void FramePainter::drawFrame(Texture& screen) {
    Parts& parts = *parts_;
    const BodiesAsDrawn gliding;
    parts.device.beginFrame();
    parts.effects.beginFrame(screen);
    const size_t knownPrograms = parts.programs.count();
    if (std::exchange(preparedScene_, stage().sceneRevision) != stage().sceneRevision) {
        prepareScene(screen);
        // The counts are of what shows.
        parts.device.counts = {};
    }
    for (const Ref<Camera>& camera : runningCameras()) {
        if (camera->target) drawIntoTarget(*camera);
    }
    overlayPainted_ = false;
    drawScreenCameras(screen);

    if (!overlayPainted_) paintOverlay();
    parts.surfaces.drawOverlay(parts.overlay, screen);
    parts.effects.endFrame();
    parts.device.counts.programsBuilt = int(parts.programs.count() - knownPrograms);
}

void FramePainter::paintOverlay() {
    parts_->overlay.clear();
    stage().paintingOverlay(parts_->overlay);
    overlayPainted_ = true;
}

void FramePainter::drawIntoTarget(Camera& camera) {
    const Ref<Camera> only = camera;
    const TexturePtr target = camera.target;
    if (!target->isTarget()) throw std::invalid_argument("a camera can draw only into a render target");
    if (hasEffects(only)) return drawThroughEffects({&only, 1}, target->size(), *target);
    parts_->surfaces.drawCamera(camera, *target, camera.clear);
}

void FramePainter::prepareScene(Texture& screen) {
    SurfacePass& surfaces = parts_->surfaces;
    const float scale = viewScale(screen);
    const TexturePtr picture = parts_->effects.temporary(int(screen.width() * scale), int(screen.height() * scale));
    // Those that are not running may start to. A camera's own target is of the same kind as the image that cameras
    // draw through, and is left untouched. Each set of layers that a camera shows is prepared once for each target.
    std::set<std::pair<uint32_t, const Texture*>> prepared;
    const auto prepare = [&](const Camera& camera, const Texture& target) {
        if (prepared.emplace(camera.layers.bits, &target).second) {
            surfaces.prepareCamera(camera, target);
        }
    };
    const Refs<Camera> cameras = screenCameras();
    for (auto camera = firstDirect(cameras, scale); camera != cameras.end(); ++camera) prepare(**camera, screen);
    for (const Ref<Camera>& camera : findComponents<Camera>(Search::IncludingInactive)) {
        if (camera->isAwake()) prepare(*camera, *picture);
    }
}

void FramePainter::drawScreenCameras(Texture& screen) {
    const Refs<Camera> cameras = screenCameras();
    if (cameras.empty()) return parts_->device.clear(screen, colors::black, false);

    const float scale = viewScale(screen);
    const auto direct = firstDirect(cameras, scale);
    if (direct != cameras.begin()) drawThroughEffects({cameras.begin(), direct}, screen.size() * scale, screen, true);

    for (auto camera = direct; camera != cameras.end(); ++camera) {
        Camera::Clear clear = (*camera)->clear;
        if (camera == direct) clear = camera == cameras.begin() ? Camera::Clear::Everything : Camera::Clear::DepthOnly;
        parts_->surfaces.drawCamera(**camera, screen, clear);
    }
}

void FramePainter::drawThroughEffects(std::span<const Ref<Camera>> cameras, glm::ivec2 size, Texture& destination,
                                      bool toScreen) {
    EffectPasses& passes = parts_->effects;
    TexturePtr picture = passes.temporary(size.x, size.y);
    Camera::Clear leastClear = Camera::Clear::Everything;
    for (const Ref<Camera>& camera : cameras) {
        parts_->surfaces.drawCamera(*camera, *picture, std::min(camera->clear, leastClear));
        const Refs<ImageEffect> effects = effectsOf(camera);
        if (toScreen && camera == cameras.back() && !effects.empty()) {
            // A software driver draws what it was sent on other threads once it is flushed, and the effects wait for
            // that. The interface paints itself meanwhile.
            glFlush();
            paintOverlay();
        }
        for (const Ref<ImageEffect>& effect : effects) {
            const bool isLast = camera == cameras.back() && effect == effects.back();
            const TexturePtr next = isLast ? nullptr : passes.temporary(size.x, size.y);
            guarded(effect.get(), [&] { effect->apply(passes, *picture, isLast ? destination : *next); });
            if (isLast) return;
            picture = next;
        }
        // An effect's result comes without the depth of what was drawn.
        leastClear = effects.empty() ? Camera::Clear::Nothing : Camera::Clear::DepthOnly;
    }
    passes.copy(*picture, destination);
}

}  // namespace vant::rendering
