/*
 * Refreshes both labels every half second from a repeating call.
 */
#include "flow/diagnostics/Frames.h"

#include "platform/device.h"
#include "platform/ui/label.h"

namespace vant {

namespace {

// A double, so that the byte counts divide without losing their fraction.
constexpr double kBytesPerMegabyte = 1 << 20;

}  // namespace

void Frames::onFirstFrame() { callRepeating("UpdateMemory", 0, 0.5f, &Frames::UpdateMemory); }

void Frames::UpdateMemory() {
    memoTx->text =
        fmt::format("Memoria Reservada: {:.2f} MB\nMemoria Asignada: {:.2f} MB",
                    device::reservedMemory() / kBytesPerMegabyte, device::allocatedMemory() / kBytesPerMegabyte);
    // Based on one frame, not an average: 0.02 s shows 50.00.
    misFPS->text = fmt::format("FPS: {:.2f}", 1 / frameTime());
}

}  // namespace vant
