#include "flow/hints/AddItemHud.h"

#include "common/layers.h"
#include "common/preference_keys.h"
#include "platform/physics/collider.h"
#include "platform/preferences.h"
#include "platform/ui/picture.h"

namespace vant {

void AddItemHud::onFirstFrame() {
    podemosHint = false;
    getHint = prefs::getInt(prefKeys::RevealItem);
}

void AddItemHud::ManualActivando(bool activar) { podemosHint = activar && getHint != 0; }

void AddItemHud::onTriggerEnter(Collider& other) { switchIcon(other.object(), true); }

void AddItemHud::onTriggerStay(Collider& other) { switchIcon(other.object(), true); }

void AddItemHud::onTriggerExit(Collider& other) { switchIcon(other.object(), false); }

void AddItemHud::switchIcon(const Object& item, bool on) {
    if (!podemosHint || item.layer() != layers::ItemHint) return;
    // An item has no icon for the level's first seconds, nor when there were too few to go round.
    if (const Ref<Picture> icon = item.get<itemHud>()->icon) icon->enabled = on;
}

}  // namespace vant
