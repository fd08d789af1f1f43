#pragma once

#include <string_view>

namespace vant {

/// The kinds of item that the inventory counts and that locks ask for.
enum class eInventoryItems {
    KEYCARD,
    BATTERY,
    USBKEY,
    MONEDA,  ///< Coin.
    LIBRO,   ///< Book.
    KEY1,
    KEY2,
    KEY3,
    SPRAY,
    CIZALLA,      ///< Bolt cutters.
    PALANCA,      ///< Crowbar.
    LLAVEOFI,     ///< Office key.
    PARTEARMA,    ///< Weapon part.
    TECLADO,      ///< Keyboard.
    KEYALMACEN,   ///< Store-room key.
    DESTORNILLA,  ///< Screwdriver.
    CUTLASER,
    PLUTON,  ///< Plutonium.
    BOMBPART,
    SUPERBOMB,
    NOUSABLE,
    KEYCOCHE,      ///< Car key.
    SIEMPREBLOCK,  ///< What a door that never opens asks for.
    KEYREUNION,    ///< Meeting-room key.
    PHOTOS,
    PHOTOOK,
    Rombo,
    Diamante,
    Circule,
    KeyRomba,  ///< The robot vacuum's key.
};

constexpr int kInventoryItemKinds = int(eInventoryItems::KeyRomba) + 1;

std::string_view nameOf(eInventoryItems kind);

}  // namespace vant
