/*
 * Reads the stored state of rewards 0 to 5 on the first frame and switches on what each owned one
 * brings to the level. The weapon follows a second later, and the one against adverts sets a flag
 * on InstanceADS.
 */
#include "frontend/rewards/GestorReward.h"

#include "common/preference_keys.h"
#include "enemies/bosses/ChangeSkin.h"
#include "frontend/adverts/InstanceADS.h"
#include "platform/preferences.h"

namespace vant {
namespace {

constexpr float kWeaponDelay = 1;

void setShown(Ref<Object> object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void GestorReward::onFirstFrame() {
    int index = 0;
    // The order is the rule here: a variable's position is the number of the reward it receives,
    // so weapon holds reward 4.
    for (int* value : {&invisible, &decorado, &joker, &mision, &weapon, &noads}) {
        *value = prefs::getInt(prefKeys::dailyReward(index++));
    }
    using prefKeys::kRewardOwned;
    if (invisible == kRewardOwned) setShown(figHunter, true);
    if (decorado == kRewardOwned) setShown(figDorn, true);
    // The skin is tested here because, unlike the objects, it does not go through setShown.
    if (joker == kRewardOwned && mSkin) mSkin->UseJoker();
    if (mision == kRewardOwned) setShown(figCleaner, true);
    if (weapon == kRewardOwned) callLater("DelayWeapon", kWeaponDelay, &GestorReward::DelayWeapon);
    if (noads == kRewardOwned) InstanceADS::Instance->purchasedAds = true;
}

void GestorReward::DelayWeapon() {
    setShown(superW, true);
    for (const Ref<Object>& part : {parte1, parte2, parte3}) setShown(part, false);
}

}  // namespace vant
