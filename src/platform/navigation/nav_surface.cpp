/*
 * Owns the mesh made from baked bytes and lends it to the navigation system while enabled.
 */
#include "platform/navigation/nav_surface.h"

#include "platform/log.h"
#include "platform/navigation/internal/navigation_system.h"

namespace vant {

NavSurface::NavSurface(std::span<const uint8_t> baked) {
    if (std::optional<BakedLayers> layers = BakedLayers::fromBytes(baked)) {
        mesh_ = std::make_unique<NavMesh>(std::move(*layers));
    } else {
        // `mesh_` stays null, which turns enabling and disabling into no-ops.
        logError("The baked navigation mesh is damaged or out of date");
    }
}

// Defined here because `unique_ptr` needs the whole `NavMesh` type to delete it.
NavSurface::~NavSurface() = default;

void NavSurface::onEnable() {
    if (mesh_) navigationSystem().install(*mesh_);
}

void NavSurface::onDisable() {
    if (mesh_) navigationSystem().uninstall(*mesh_);
}

}  // namespace vant
