/*
 * Checks in the Office and in the Hive that each marker named "doll" has exactly one object tagged
 * as a doll lying on it. The level is wired afresh for each parameter, the dolls are gathered from
 * its pickups, and then each marker counts the ones near it.
 */
#include "common/tags.h"
#include "platform/level.h"
#include "player/interaction/InteractablePickupScript.h"
#include "scenes/hive/hive.h"
#include "scenes/office/office.h"
#include "support/world_test.h"

namespace vant {
namespace {

struct Shipped {
    const char* name;
    void (*build)();
};

class Dolls : public WorldTest, public testing::WithParamInterface<Shipped> {};

TEST_P(Dolls, EachDollMarkerHoldsOneDoll) {
    constexpr float kSamePlace = 0.3f;
    wire(GetParam().build);
    const std::vector<Marker> markers = findComponent<Level>()->markers("doll");
    // Without markers the loop below would check nothing and pass.
    ASSERT_FALSE(markers.empty());
    Refs<Object> dolls;
    // Inactive pickups are searched too, so a doll that starts switched off still counts.
    for (const Ref<InteractablePickupScript>& pickup :
         findComponents<InteractablePickupScript>(Search::IncludingInactive)) {
        if (pickup->object().tag == tags::Doll) dolls.emplace_back(pickup->object());
    }
    for (const Marker& marker : markers) {
        const auto isThere = [&](const Ref<Object>& doll) {
            return distance(doll->position(), marker.position) < kSamePlace;
        };
        EXPECT_EQ(std::ranges::count_if(dolls, isThere), 1) << marker.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, Dolls, testing::Values(Shipped{"Office", buildOffice}, Shipped{"Hive", buildHive}),
                         [](const auto& level) { return std::string(level.param.name); });

}  // namespace
}  // namespace vant
