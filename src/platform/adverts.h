#pragma once

// A local advert service: it needs no account or network and sends nothing anywhere. An advert is a full-screen card
// with a countdown. The service keeps the card's state; whoever draws it listens to `cardOpened` and `cardClosed`.

#include <optional>
#include <string>

#include "platform/scene/event.h"
#include "platform/services/service.h"

namespace vant {

class AdvertService;

enum class AdvertKind { Interstitial, Rewarded, AppOpen };

struct AdvertConsent {
    bool dataProtection = false;  ///< The player's consent was given.
    bool ageRestricted = false;
    bool doNotSell = false;
};

/// The advert that is on the screen.
struct AdvertCard {
    AdvertKind kind = AdvertKind::Interstitial;
    std::string placement;
    float length = 0;  ///< Unscaled seconds.
    float secondsLeft = 0;
    int number = 0;  ///< How many were shown before it in this run, to vary what it says.
};

/// The next advert of one kind. Showing it uses it up, so each has to be loaded first.
class AdvertSlot {
public:
    Event<> loaded;
    Event<const std::string&> loadFailed;
    Event<> opened;
    Event<const std::string&> openFailed;
    Event<> earned;  ///< A rewarded advert was watched to its end. Raised just before `closed`.
    Event<> closed;

    /// Does nothing while a load is under way. A failure is answered after a pause, so retrying at once cannot spin.
    void load();
    bool isLoaded() const { return isLoaded_; }
    /// Fails when none is loaded. Ignored while another card is up or about to be.
    void show(std::string placement = {});

private:
    friend class AdvertService;

    AdvertSlot(AdvertService& service, AdvertKind kind) : service_(service), kind_(kind) {}

    AdvertService& service_;
    AdvertKind kind_;
    bool isLoading_ = false;
    bool isLoaded_ = false;
};

class AdvertService : public Service {
public:
    static constexpr float kRewardedSeconds = 10;
    static constexpr float kUnrewardedSeconds = 5;
    static constexpr float kFailedLoadSeconds = 5;

    AdvertSlot interstitial{*this, AdvertKind::Interstitial};
    AdvertSlot rewarded{*this, AdvertKind::Rewarded};
    AdvertSlot appOpen{*this, AdvertKind::AppOpen};
    /// With whether it worked and, if not, why.
    Event<bool, const std::string&> initialised;
    Event<> cardOpened;
    Event<> cardClosed;

    void setConsent(AdvertConsent consent) { consent_ = consent; }
    const std::optional<AdvertConsent>& consent() const { return consent_; }
    /// Fails unless the consent has been set. Loads fail until it has worked, and while the setting "adverts" is "off".
    void initialise();

    /// The card goes by itself when its countdown ends.
    const std::optional<AdvertCard>& card() const { return card_; }
    /// The player does not want to see the rest, and gives up the reward.
    void closeCard();

private:
    friend class AdvertSlot;

    void update() override;
    void load(AdvertSlot& slot);
    void show(AdvertSlot& slot, std::string placement);
    void endCard(bool watchedToEnd);

    std::optional<AdvertConsent> consent_;
    std::optional<AdvertCard> card_;
    AdvertSlot* showing_ = nullptr;
    int cardsShown_ = 0;
    bool isInitialised_ = false;
};

inline AdvertService& adverts() { return world().system<AdvertService>(); }

}  // namespace vant
