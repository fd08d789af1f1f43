/*
 * Turns an item kind into its name by using the enumerator's value as an index into a constant
 * table.
 */
#include "player/inventory/eInventoryItems.h"

#include <iterator>

namespace vant {

std::string_view nameOf(eInventoryItems kind) {
    constexpr std::string_view kNames[] = {
        "KEYCARD",  "BATTERY", "USBKEY",   "MONEDA",    "LIBRO",     "KEY1",     "KEY2",         "KEY3",
        "SPRAY",    "CIZALLA", "PALANCA",  "LLAVEOFI",  "PARTEARMA", "TECLADO",  "KEYALMACEN",   "DESTORNILLA",
        "CUTLASER", "PLUTON",  "BOMBPART", "SUPERBOMB", "NOUSABLE",  "KEYCOCHE", "SIEMPREBLOCK", "KEYREUNION",
        "PHOTOS",   "PHOTOOK", "Rombo",    "Diamante",  "Circule",   "KeyRomba"};
    // A kind added without a name stops the build here, but the order is not checked, so it has to
    // follow the enum by hand.
    static_assert(std::size(kNames) == kInventoryItemKinds);
    return kNames[size_t(kind)];
}

}  // namespace vant
