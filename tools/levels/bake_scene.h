#pragma once

#include "levels/cache.h"
#include "levels/plan.h"

namespace vant::levels {

/// All that decides the light in one room: the room itself, and the shells and lamps of its neighbours. Leaving their
/// furniture out means that moving a chair bakes only the room that it stands in.
struct BakeScene {
    /// A rectangle of texels on a patch.
    struct Sheet {
        Patch patch;
        glm::ivec2 counts;
        size_t firstTexel = 0;

        size_t texelAt(Vec2 onPatch) const;
    };
    struct Triangle {
        uint32_t sheet;
        std::array<Vec2, 3> onPatch;
    };

    BakeScene(const Plan& plan, const Room& baked);

    Digest digest() const;

    const Room& room;
    int lightingCount;
    /// The room's own come first, in the order of its patches.
    std::vector<Sheet> sheets;
    size_t texelCount = 0;
    /// Whatever casts a shadow. Each triangle has three of the corners.
    std::vector<Triangle> triangles;
    std::vector<Vec3> corners;
    std::vector<Lamp> lamps;
    Vec3 sky{0};

private:
    void add(const Room& source, float spacing, bool shellOnly);
};

/// One for each of the level's lightings. The light maps are laid out as the room's Atlas says.
std::vector<RoomLight> bakeLight(const BakeScene& scene);

}  // namespace vant::levels
