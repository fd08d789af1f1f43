#include "frontend/menu/InfoColeccion.h"

#include "platform/preferences.h"
#include "platform/ui/picture.h"

namespace vant {
namespace {

/// The preferences that light entries 1 to 6. Entry 0 is always lit.
constexpr std::array kEntryKeys{"GoldenEgg", "juegaGul", "juegaGulFeo", "dornStone", "TheRipper", "detonador"};

}  // namespace

void InfoColeccion::onWake() { marco = object().get<Picture>(); }

void InfoColeccion::onEnable() {
    if (CualSoy < 0 || CualSoy > int(kEntryKeys.size())) return;
    CambioEstado(CualSoy == 0 || prefs::getInt(kEntryKeys[CualSoy - 1]) == 1);
}

void InfoColeccion::CambioEstado(bool estado) { marco->color = imgPJ->color = estado ? colors::white : colors::grey; }

}  // namespace vant
