/*
 * Shows a rating window at intervals during the level and runs the review flow once the player
 * agrees. That flow is a chain of two routines: requireRate obtains a ticket, and MuestraRate
 * spends it. The stored Rated preference stops new prompts from being set up in later sessions.
 */
#include "frontend/store/RateCode.h"

#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "flow/game/GameGestor.h"
#include "platform/preferences.h"
#include "platform/scene_loading.h"

namespace vant {
namespace {

// The calls are registered under this name so that AlsoRated can cancel them by it.
constexpr char kPromptCall[] = "ShowRated";
// In seconds: the window comes up at 240, 540, 840 and so on.
constexpr float kFirstPromptDelay = 240, kPromptPeriod = 300;

}  // namespace

void RateCode::onEnable() { sceneLoaded().add(*this, &RateCode::sceneWasLoaded); }

void RateCode::onDisable() { sceneLoaded().remove(*this); }

void RateCode::sceneWasLoaded(const std::string& name) {
    if (prefs::getInt(prefKeys::Rated) == 1) alsoRated = true;
    // GameGestor is looked at last, so it is needed only in this level and while the player has
    // not agreed.
    if (name == sceneNames::Escena && !alsoRated && GameGestor::Instance->facil == 0) {
        callRepeating(kPromptCall, kFirstPromptDelay, kPromptPeriod, &RateCode::ShowRated);
    }
}

void RateCode::ShowRated() { wdForced->setActive(true); }

void RateCode::AlsoRated() {
    cancelCalls(kPromptCall);
    // Stored before the review is requested, so a request that fails does not bring the prompts
    // back.
    prefs::setInt(prefKeys::Rated, 1);
    alsoRated = true;
    Rateanos();
}

void RateCode::Rateanos() {
    logInfo("llamada");
    start("requireRate", requireRate());
}

Routine RateCode::requireRate() {
    co_await nextFrame();
    const ReviewStep request = reviews().request();
    co_await until([&] { return request->isDone; });
    if (request->failed) {
        logInfo("error solcitando");
        co_return;
    }
    reviewInfo = request->ticket;
    start("MuestraRate", MuestraRate());
}

Routine RateCode::MuestraRate() {
    logInfo("mostrando rate");
    const ReviewStep launch = reviews().launch(reviewInfo);
    co_await until([&] { return launch->isDone; });
    // The ticket is dropped before the outcome is looked at, so a failed launch does not leave a
    // used one behind.
    reviewInfo = {};
    if (launch->failed) {
        logInfo("lanzado da error");
        co_return;
    }
    co_await nextFrame();
}

}  // namespace vant
