#pragma once

namespace vant {

/// A small lit room to look at while there is no main menu.
void buildShowroom();

}  // namespace vant
