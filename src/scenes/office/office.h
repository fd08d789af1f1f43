#pragma once

namespace vant {

/// The level of the story, the challenge and both missions.
void buildOffice();

}  // namespace vant
