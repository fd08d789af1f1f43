#include "scenes/catalog.h"

namespace vant {

void registerGameScenes() {}

}  // namespace vant
