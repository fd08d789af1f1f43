/*
 * Asks once, on the first frame, for the listed renderers to be enabled.
 */
#include "puzzles/effects/GestorNavega.h"

#include "common/switching.h"
#include "platform/renderer/mesh_renderer.h"

namespace vant {

void GestorNavega::onFirstFrame() { setAllEnabled(skinNoNavega, true); }

}  // namespace vant
