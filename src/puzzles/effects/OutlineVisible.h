#pragma once

#include "platform/scene.h"

namespace vant {

class Camera;
class MeshRenderer;
class Outline;

/// Outlines a thing while it is near and in the middle of the view.
class OutlineVisible : public Component {
public:
    bool visible = false;
    bool centered = false;
    Ref<MeshRenderer> myMesh;
    Ref<Outline> outline;
    bool enabledSystem = false;
    Ref<Camera> ourCamera;
    float distancia = 20;
    float outlineWidth = 7;

private:
    void onEnable() override;
    void onFirstFrame() override;
    void onBecameVisible() override;
    void onBecameInvisible() override;
    void findCamera();
    void MyUpdate();
    bool isNearAndCentered() const;
};

}  // namespace vant
