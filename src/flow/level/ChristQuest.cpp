/*
 * The count rises before it is written, so the first present shows as 1 of 4, and the fourth ends
 * the level.
 */
#include "flow/level/ChristQuest.h"

#include "flow/game/GameGestor.h"
#include "platform/localization.h"

namespace vant {

namespace {

constexpr int kPresents = 4;

}  // namespace

void ChristQuest::PickRegalo() {
    GameGestor::Instance->writeHint(fmt::format(fmt::runtime(translate("Collected: {}/{}")), ++regalo, kPresents));
    if (regalo >= kPresents) GameGestor::Instance->FinChristmas();
}

}  // namespace vant
