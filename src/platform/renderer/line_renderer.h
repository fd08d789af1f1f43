#pragma once

#include "platform/renderer/base_renderer.h"
#include "platform/renderer/mesh.h"

namespace vant {

/// A ribbon through a list of points. Its texture's u counts metres along it and v runs across it.
class LineRenderer : public Renderer {
public:
    /// It starts with a plain unlit material.
    LineRenderer();

    std::vector<Vec3> points;
    /// Otherwise the points are in the space of its object.
    bool inWorldSpace = true;
    /// Lies level, like paint on a floor, in place of turning towards the camera.
    bool liesFlat = false;
    float width = 0.1f;
    Color startColor;
    Color endColor;

    Bounds bounds() const override;

private:
    void submit(rendering::DrawList& list) override;
    std::vector<Vec3> distinctWorldPoints() const;

    Mesh ribbon_;
};

}  // namespace vant
