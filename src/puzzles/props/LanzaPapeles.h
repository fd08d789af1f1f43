#pragma once

#include "platform/scene.h"

namespace vant {

/// The printer's tray, which throws out seven sheets.
class LanzaPapeles : public Component {
public:
    Template Papeles;
    Ref<Object> PosPapeles;
    int tirados = 0;  ///< Sheets thrown.

    void LanzanPapeles();

private:
    Routine throwSheets();
};

}  // namespace vant
