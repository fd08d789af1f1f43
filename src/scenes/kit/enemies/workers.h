#pragma once

#include "platform/shapes.h"
#include "scenes/kit/figures/figures.h"

namespace vant {

/// One of the hypnotised staff, tagged "Worker", who keeps changing between a few poses of his trance. Any number gives
/// one of six looks. Seated, `at` is on the floor under his chair, facing his desk. A shot stuns him, and as one of the
/// game manager's `workers` he wakes, stands up and runs.
Figure addOfficeWorker(int number, const Placement& at, bool seated = true);

}  // namespace vant
