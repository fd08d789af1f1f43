/*
 * Builds the loading screen and hands its group of effects, its bar and its text to LoadMenu. It
 * starts fully transparent and lets the pointer through, so it can exist above the menu before any
 * loading begins.
 */
#include "frontend/menu/LoadMenu.h"
#include "player/ui/UIEffects.h"
#include "scenes/menu/menu_parts.h"

namespace vant {

using namespace style;

namespace {

constexpr int kSortingOrder = 10;
constexpr Vec2 kBarSize{560, 8};

}  // namespace

void addLoadingScreen(LoadMenu& loader) {
    Object& root = page(screen("LoadingScreen", kSortingOrder), "Loading", 1);
    root.get<Panel>()->staysOpen = true;
    auto& group = root.add<FadeGroup>();
    group.alpha = 0;
    group.blocksPointer = group.interactable = false;
    loader.LoadingScreen = root.add<UIEffects>();

    at(title(root, "Vantorkesh"), anchor::center, {0, 70}, {900, 80});
    Picture& bar = progressBar(root, kBarSize);
    // The slider works on the bar's rectangle, so the fill amount, which progressBar leaves at 0,
    // has to be full for anything to show.
    bar.setFillAmount(1);
    auto& slider = bar.object().parent()->add<Slider>();
    slider.interactable = slider.tintsItself = false;
    slider.fill = rectOf(bar.object());
    slider.setRange(0, 100);
    loader.sliderBar = slider;
    loader.loadingText = at(text(root, ""), anchor::center, {0, -40}, {900, 40});
    at(caption(root, "Menu/loadingAdvice"), anchor::bottom, {0, 70}, {900, 50});
}

}  // namespace vant
