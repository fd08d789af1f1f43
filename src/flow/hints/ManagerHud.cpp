/*
 * Keeps item icons over their items on screen in chapter 0 and switches outlines in chapter 1,
 * both according to the saved getHint value. The first frame schedules assignIcons, which pairs
 * items with icons by index and then sets canClean. Until then onFrame does nothing, which matters
 * because the camera references are filled in by assignIcons too.
 */
#include "flow/hints/ManagerHud.h"

#include "common/preference_keys.h"
#include "common/switching.h"
#include "flow/hints/AddItemHud.h"
#include "platform/physics/queries.h"
#include "platform/preferences.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/outline.h"
#include "platform/ui/picture.h"
#include "platform/ui/rect.h"
#include "player/camera/CamController.h"
#include "puzzles/effects/OutlineVisible.h"

namespace vant {

namespace {

constexpr int kIconChapter = 0;
constexpr int kOutlineChapter = 1;
constexpr float kScreenMargin = 0.05f;

bool isWellOnScreen(Vec3 viewportPoint) {
    // With a margin of 0.05 a share must lie strictly between 0.05 and 0.95, so a point at 0.97 is
    // rejected. A negative z is behind the camera.
    const auto isInside = [](float share) { return share > kScreenMargin && share < 1 - kScreenMargin; };
    return viewportPoint.z >= 0 && isInside(viewportPoint.x) && isInside(viewportPoint.y);
}

}  // namespace

void ManagerHud::onFirstFrame() {
    nCapitulo = prefs::getInt(prefKeys::nCapitulo);
    getHint = prefs::getInt(prefKeys::RevealItem);
    cleaned = canClean = false;
    if (nCapitulo == kIconChapter && getHint == 1) callLater("assignIcons", 5, &ManagerHud::assignIcons);
    callLater("DelayLol", 2, &ManagerHud::DelayLol);
}

void ManagerHud::assignIcons() {
    CamControl = CamController::instance;
    ourCamera = CamControl->miCam;
    if (hudIcon.size() > icoHint.size()) {
        logError("ManagerHud: {} hinted items but only {} icons", hudIcon.size(), icoHint.size());
        // Items beyond the last icon are dropped: with 5 items and 3 icons, the last two get none.
        hudIcon.resize(icoHint.size());
    }
    for (size_t i = 0; i < hudIcon.size(); ++i) {
        if (hudIcon[i]) hudIcon[i]->icon = icoHint[i];
        icoHint[i]->enabled = false;
    }
    canClean = true;
}

void ManagerHud::DelayLol() {
    if (nCapitulo == kOutlineChapter) DisableOutline(getHint);
}

// Despite its name this also switches outlines on: a saved hint of 1 enables them, 0 disables
// them.
void ManagerHud::DisableOutline(int estado) {
    for (const Ref<Outline>& outline : reveals) {
        outline->mode = estado != 0 ? Outline::Mode::WhereVisible : Outline::Mode::WhereHidden;
        if (estado == 0) outline->object().get<OutlineVisible>()->enabled = false;
        outline->enabled = estado != 0;
    }
}

void ManagerHud::onFrame() {
    if (!canClean || getHint == 0) return;
    if (!CamControl->canLook && !cleaned) CheckImages();
    if (!mcanvas || !CamControl->canLook) return;
    if (hudIcon.empty()) CheckImages();

    for (size_t i = 0; i < std::min(hudIcon.size(), icoHint.size()); ++i) {
        // The loop never turns an icon on. One that is hidden here stays hidden until something
        // else enables it.
        if (!icoHint[i]->enabled) continue;
        cleaned = true;
        const Ref<itemHud> item = hudIcon[i];
        icoHint[i]->enabled = item && item->object().isActive() && placeIcon(*item);
    }
}

bool ManagerHud::placeIcon(const itemHud& item) {
    const Vec3 position = item.object().position();
    if (!isWellOnScreen(ourCamera->worldToViewport(position))) return false;
    const std::optional<RayHit> hit = castLine(ourCamera->object().position(), position, layerMask, Triggers::Ignore);
    // The first thing hit must be the item's own collider, so that collider has to be in layerMask
    // and must not be a trigger. Hitting nothing also hides the icon.
    if (!hit || hit->collider.get() != item.Collider.get()) return false;
    return rectOf(item.icon->object()).moveToScreenPoint(Vec2(ourCamera->worldToScreen(position)));
}

void ManagerHud::CheckImages() {
    setAllEnabled(icoHint, false);
    cleaned = true;
}

}  // namespace vant
