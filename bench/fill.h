#pragma once

namespace vant::bench {

/// Two full-screen passes of texture times light map: what this machine's graphics cost at the least. It draws into
/// the game's window, and goes with it.
class Fill {
public:
    Fill();

    /// Draws each pass, swaps and finishes it.
    void draw() const;

private:
    unsigned program_;
    unsigned textures_[2];
};

/// Waits until everything sent to the graphics device has been drawn.
void finishDrawing();

/// Without a display the benchmark draws offscreen.
bool hasDisplay();

}  // namespace vant::bench
