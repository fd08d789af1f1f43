#pragma once

namespace vant {

void buildMainMenu();

}  // namespace vant
