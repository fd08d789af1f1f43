#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/scene/component.h"

namespace vant {

class NavMesh;

/// The scene's navigation mesh, in force while this is enabled: `level.add<NavSurface>(bakeNavigation(geometry))`.
/// A scene has one, and its object's pose does not matter.
class NavSurface : public PlatformComponent {
public:
    /// Bytes that bakeNavigation did not make are an error, and give no mesh.
    explicit NavSurface(std::span<const uint8_t> baked);
    ~NavSurface() override;

private:
    void onEnable() override;
    void onDisable() override;

    std::unique_ptr<NavMesh> mesh_;
};

}  // namespace vant
