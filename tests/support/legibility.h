#pragma once

#include "platform/scene.h"

namespace vant {

class Panel;

/// Fails the test where a text of that panel is untranslated, cut off, shrunk to fit, outside the safe area or over
/// another of its texts.
void expectReadable(const Panel& panel);
/// The same for every text that is seen on the screen, whichever canvas it is on.
void expectScreenReadable();

}  // namespace vant
