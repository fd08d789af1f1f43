/*
 * Places coins on random spots at wake and keeps a running total in the preferences. Coins count
 * only once the bag's flag is stored, which CambiaColeccion does before it makes the remaining
 * coins collectable.
 */
#include "puzzles/props/GestorMonedas.h"

#include "common/preference_keys.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/ui/label.h"
#include "player/interaction/InteractableInventoryItemScript.h"

namespace vant {
namespace {

constexpr float kCounterSeconds = 10;

bool hasFoundBag() { return prefs::getInt(prefKeys::Saco) == 1; }

}  // namespace

void GestorMonedas::onWake() {
    coinCthu = prefs::getInt(prefKeys::coinCthu);
    tengoSaco = hasFoundBag();
    scatter();
}

void GestorMonedas::scatter() {
    for (const Ref<Object>& coin : Monedas) {
        // With ten coins and eight spots, the last two coins stay where the level put them.
        if (posMonedas.empty()) return;
        const auto spot = posMonedas.begin() + chance().integer(0, int(posMonedas.size()));
        coin->setPosition((*spot)->position());
        // A used spot is removed, so no two coins get the same entry.
        posMonedas.erase(spot);
    }
}

void GestorMonedas::CojoMonedas() {
    // Read again because the bag may have been found since waking; CambiaColeccion updates only
    // the stored flag.
    tengoSaco = hasFoundBag();
    if (!tengoSaco) return;
    MonedasTxrt->setActive(true);
    // Stops at the largest int instead of overflowing.
    if (coinCthu < std::numeric_limits<int>::max()) ++coinCthu;
    cuantas->text = std::to_string(coinCthu);
    prefs::setInt(prefKeys::coinCthu, coinCthu);
    prefs::save();
    start(hideCounterLater());
}

Routine GestorMonedas::hideCounterLater() {
    co_await seconds(kCounterSeconds);
    MonedasTxrt->setActive(false);
}

void GestorMonedas::CambiaColeccion() {
    prefs::setInt(prefKeys::Saco, 1);
    logInfo("encontramos saquito");
    for (const Ref<Object>& coin : Monedas) {
        if (!coin) continue;  // Collected already, with the bag of an earlier game.
        coin->get<InteractableInventoryItemScript>()->pickupPermitted = true;
        logInfo("cada moneda {}", coin->name);
    }
}

}  // namespace vant
