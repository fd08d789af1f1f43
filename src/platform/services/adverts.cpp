/*
 * Plays adverts as timed cards. A slot has to be loaded before each show, since show() uses up the
 * load, and showing_ stays claimed from show() until endCard(), so one slot at a time has the
 * screen. update() counts the card down in unscaled time, so pausing the game does not stop it.
 */
#include "platform/adverts.h"
#include "platform/device.h"
#include "platform/scheduler.h"

namespace vant {

void AdvertSlot::load() { service_.load(*this); }

void AdvertSlot::show(std::string placement) { service_.show(*this, std::move(placement)); }

void AdvertService::initialise() {
    answer([this] {
        isInitialised_ = consent_.has_value();
        initialised(isInitialised_, isInitialised_ ? "" : "the consent has not been set");
    });
}

void AdvertService::load(AdvertSlot& slot) {
    // A second request while one is under way is dropped, and the answer to the first serves for
    // both.
    if (std::exchange(slot.isLoading_, true)) return;
    std::string problem;
    if (!isInitialised_) problem = "the service is not initialised";
    if (device::setting("adverts") == "off") problem = "there is no advert to show";

    const auto finish = [&slot, problem] {
        slot.isLoading_ = false;
        slot.isLoaded_ = problem.empty();
        if (slot.isLoaded_) {
            slot.loaded();
        } else {
            slot.loadFailed(problem);
        }
    };
    answer(finish, problem.empty() ? 0 : kFailedLoadSeconds);
}

void AdvertService::show(AdvertSlot& slot, std::string placement) {
    if (showing_) return;
    if (!std::exchange(slot.isLoaded_, false)) {
        answer([&slot] { slot.openFailed("no advert is loaded"); });
        return;
    }
    showing_ = &slot;
    answer([this, placement = std::move(placement)] {
        const float length = showing_->kind_ == AdvertKind::Rewarded ? kRewardedSeconds : kUnrewardedSeconds;
        card_ = AdvertCard{showing_->kind_, placement, length, length, cardsShown_++};
        cardOpened();
        showing_->opened();
    });
}

void AdvertService::closeCard() {
    if (!card_) return;
    // The number ties the request to the card that was up when it was made: if card 3 has run out
    // and card 4 is up when this runs, card 4 stays.
    answer([this, number = card_->number] {
        if (card_ && card_->number == number) endCard(false);
    });
}

void AdvertService::update() {
    if (!card_) return;
    card_->secondsLeft -= unscaledFrameTime();
    if (card_->secondsLeft <= 0) endCard(true);
}

void AdvertService::endCard(bool watchedToEnd) {
    // The slot and the card are given up before the callbacks, so a listener to closed() can
    // already show another advert. The reward comes before closed().
    AdvertSlot& slot = *std::exchange(showing_, nullptr);
    card_.reset();
    cardClosed();
    if (watchedToEnd && slot.kind_ == AdvertKind::Rewarded) slot.earned();
    slot.closed();
}

}  // namespace vant
