#pragma once

namespace vant {

/// The snowed-in depot.
void buildChristmas();

}  // namespace vant
