// The two questions that the services put to the player.

#include "frontend/adverts/InstanceADS.h"
#include "platform/reviews.h"
#include "player/ui/UIEffects.h"
#include "scenes/kit/services/service_screens.h"
#include "scenes/kit/style/naming.h"

namespace vant {

using namespace style;

namespace {

constexpr float kWidth = 700;
constexpr float kYoungest = 1, kOldest = 99, kUsualAge = 18;

/// Lights as many stars as the player is about to give.
void lightStars(const Object& stars, int count) {
    for (int number = 0; const Object* star : stars.children()) {
        star->findChild("Icon")->get<Picture>()->color = number++ < count ? kAccent : kMutedText;
    }
}

}  // namespace

void addReviewPrompt(Object& screen) {
    const Window prompt = window(screen, "ReviewPrompt", "Review/title", kWidth);
    text(prompt.body, "Review/body");
    Object& stars = sized(row(prompt.body), {0, kRoundButtonSize + 2 * kGap});
    for (int count = 1; count <= ReviewService::kMaxStars; ++count) {
        Button& star = iconButton(stars, fmt::format("Stars{}", count), Icon::Star);
        // Moving onto a star previews its rating. The count is captured by value because the loop
        // variable is gone by the time the event fires, while `stars` refers to the row itself.
        star.reached.add(stars, [&stars, count] { lightStars(stars, count); });
        star.clicked.add([count] { reviews().rate(count); });
    }
    Button& later = named(backButton(prompt.body, "Stage/rating/later"), "ReviewLater");
    later.clicked.add([] { reviews().dismiss(); });
    // Focus starts on the button that gives no rating, so a hasty confirm puts the question off.
    prompt.panel.firstFocus = later;
    prompt.root.setActive(false);

    // Resets the stars to the stored rating, or to none, so that a preview from the last time does
    // not linger.
    reviews().promptOpened.add(stars, [&stars] { lightStars(stars, reviews().storedRating().value_or(0)); });
    reviews().promptOpened.add(prompt.root, &Object::setActive, true);
    reviews().promptClosed.add(prompt.root, &Object::setActive, false);
}

void addAgePanel(Object& screen, InstanceADS& advertManager) {
    const Window panel = window(screen, "AgePanel", "Age/title", kWidth);
    panel.root.add<FadeGroup>();
    panel.root.add<UIEffects>();
    text(panel.body, "Age/body");
    Label& years = title(panel.body, "");
    years.color = kAccent;
    Slider& age = named(sliderRow(panel.body, "Age/years", kYoungest, kOldest), "Age");
    age.wholeNumbers = true;
    age.changed.add(years, [&years](float value) { years.text = std::to_string(int(value)); });
    // Set after the handler is added, so that the first value can reach the label, which starts
    // out empty.
    age.setValue(kUsualAge);
    named(button(panel.body, "Age/confirm", Emphasis::Primary), "ConfirmAge")
        .clicked.add(advertManager, &InstanceADS::SetAge);
    panel.root.setActive(false);
    // Hands the panel to the advert manager, as nothing here opens it.
    advertManager.CanvasEdad = panel.root;
}

}  // namespace vant
