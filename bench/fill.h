#pragma once

namespace vant::bench {

/// The median seconds of two full-screen passes of texture times light map, finished and swapped: what this machine's
/// graphics cost at the least. It opens a window of its own, so no other may be open.
double measureFill();

/// Waits until everything sent to the graphics device has been drawn.
void finishDrawing();

/// Without a display the benchmark draws offscreen.
bool hasDisplay();

}  // namespace vant::bench
