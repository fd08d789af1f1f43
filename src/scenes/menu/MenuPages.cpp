/*
 * Swaps the active menu page, then sends the camera on, unless it was already sent to that view.
 */
#include "scenes/menu/MenuPages.h"

#include "frontend/menu/LerpCamera.h"

namespace vant {

void MenuPages::show(Ref<MenuPage> page) {
    if (shown_) shown_->object().setActive(false);
    shown_ = page;
    page->object().setActive(true);
    page->opened();
    lookAt(page->view);
}

void MenuPages::lookAt(Ref<Object> view) {
    if (std::exchange(view_, view) != view) camera->SoyLerHacia(view);
}

}  // namespace vant
