#pragma once

#include "platform/renderer.h"
#include "platform/world.h"

namespace vant::rendering {

class FramePainter;

struct SceneLighting {
    std::vector<LightMap> lightMaps;
    std::vector<LightProbeGrid> probeGrids;
    LightProbe ambient = LightProbe::gradient({0.9f, 0.9f, 0.9f}, {0.45f, 0.45f, 0.45f});
    Fog fog;
    Fog haze;
};

/// Everything that there is to draw, whether or not anything draws it.
class Stage : public System {
public:
    // The running components.
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Outline*> outlines;
    std::vector<Occluder*> occluders;

    std::vector<Instances> instances;
    SceneLighting lighting;
    /// Different after each change to the probes or the ambient light.
    uint32_t lightingRevision = 1;
    /// Different for each scene.
    uint32_t sceneRevision = 1;
    int qualityLevel = kQualityLevelCount - 1;

    Event<FlatDrawing&> paintingOverlay;
    /// The moment of each frame at which a window draws.
    Event<> drawing;
    /// Empty when there is no graphics device.
    Ref<FramePainter> painter;

    void add(Renderer& renderer);
    void remove(Renderer& renderer);
    void watchVisibility(Object& object);

    void run(Phase phase) override;

private:
    struct Watched {
        Ref<Object> object;
        bool visible = false;
    };

    void reportVisibility();

    std::vector<Watched> watched_;
};

inline Stage& stage() { return world().system<Stage>(); }

}  // namespace vant::rendering
