/*
 * Sets the capture rate first; a folder failure is only logged afterwards.
 */
#include "flow/diagnostics/Capturas.h"

#include "platform/device.h"

namespace vant {

void Capturas::onFirstFrame() {
    setCaptureFrameRate(frameRate);
    if (!device::createFolder(folder)) logError("Capturas: cannot create the folder \"{}\"", folder);
}

}  // namespace vant
