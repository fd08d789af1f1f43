/*
 * Throws sheets one at a time, 1.2 seconds apart, against the object's forward direction.
 */
#include "puzzles/props/LanzaPapeles.h"

#include "platform/physics/body.h"

namespace vant {
namespace {

constexpr int kSheetCount = 7;
constexpr float kSheetSeconds = 1.2f;

}  // namespace

void LanzaPapeles::LanzanPapeles() { start(throwSheets()); }

Routine LanzaPapeles::throwSheets() {
    // tirados isn't reset here, so seven is the total over all calls.
    while (tirados < kSheetCount) {
        Object& sheet = instantiate(Papeles, PosPapeles->position(), object().rotation());
        sheet.get<Body>()->setVelocity(-object().forward());
        ++tirados;
        co_await seconds(kSheetSeconds);
    }
}

}  // namespace vant
