#pragma once

#include "platform/reviews.h"
#include "platform/scene.h"

namespace vant {

/// Asks the player now and then to rate the game.
class RateCode : public Component {
public:
    bool alsoRated = false;  ///< He has already agreed.
    Ref<Object> wdForced;    ///< The window that asks.
    ReviewTicket reviewInfo;

    void ShowRated();
    /// He agrees.
    void AlsoRated();
    /// Starts the review flow.
    void Rateanos();

private:
    void onEnable() override;
    void onDisable() override;
    void sceneWasLoaded(const std::string& name);
    Routine requireRate();
    Routine MuestraRate();
};

}  // namespace vant
