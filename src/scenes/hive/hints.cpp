#include "scenes/kit/stage/hints.h"

#include "scenes/hive/hive_scene.h"

namespace vant {

void addHints(Hive& hive) {
    // In the order of the route: the button's text, and the marker that its line leads to.
    const std::pair<std::string, const char*> targets[] = {
        {"arcade", "arcade"},      {"keypad", "keypad"},      {"cubes", "cube.1"},      {"spiders", "spider-panel"},
        {"alarm", "panel.orange"}, {"wrench", "item.wrench"}, {"green", "panel.green"}, {"yellow", "panel.yellow"},
        {"boxes", "box-machine"},  {"code", "clue"},          {"machine", "machine"}};
    for (const auto& [name, marker] : targets) {
        addHint(hive.stage, "Hive/hint/" + name, hive.level.objectAt(marker));
    }
}

}  // namespace vant
