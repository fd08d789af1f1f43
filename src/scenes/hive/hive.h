#pragma once

namespace vant {

/// The stored chapter that makes "Escena" the Hive.
constexpr int kHiveChapter = 1;

/// The staff quarters, the corridor, and the plant where the staff sleep in cells.
void buildHive();

}  // namespace vant
