/*
 * Finds a layer's number by comparing the name, case included, with a short table; layers left out
 * of it, such as Spider, give -1 just as unknown names do.
 */
#include "common/layers.h"

#include <utility>

namespace vant::layers {

int byName(std::string_view name) {
    constexpr std::pair<std::string_view, int> kNamed[] = {
        {"Default", Default},
        {"PickupObject", PickupObject},
        {"ExamineObject", ExamineObject},
        {"PutBackObject", PutBackObject},
        {"Suelo", Suelo},
        {"Puertas", Puertas},
        {"Guarida", Guarida},
        {"Player", Player},
    };
    for (const auto& [layerName, layer] : kNamed) {
        if (layerName == name) return layer;
    }
    return -1;
}

}  // namespace vant::layers
