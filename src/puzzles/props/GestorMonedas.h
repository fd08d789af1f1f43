#pragma once

#include "platform/scene.h"

namespace vant {

class Label;

/// Scatters the level's coins, and counts those collected over all games.
class GestorMonedas : public Component {
public:
    bool tengoSaco = false;  ///< The coin bag has been found.
    Refs<Object> Monedas;
    Refs<Object> posMonedas;  ///< Spots not yet taken by a coin.
    int coinCthu = 0;
    Ref<Object> MonedasTxrt;  ///< The counter.
    Ref<Label> cuantas;       ///< Its number.

    /// A coin is picked up.
    void CojoMonedas();
    /// The bag is picked up.
    void CambiaColeccion();

private:
    void onWake() override;
    void scatter();
    Routine hideCounterLater();
};

}  // namespace vant
