/*
 * Builds a page that stays hidden until the advert service opens a card, then dresses it from a
 * fixed table of products chosen by the card's number. The component holds no clock of its own:
 * countdown, bar and rings are worked out each frame from the card's length and the seconds left.
 * The service's open and close events switch the page on and off, and the close button goes
 * through the service too. All references must be filled in before those events are hooked up,
 * because the handlers use them unchecked.
 */
#include "platform/adverts.h"
#include "platform/localization.h"
#include "scenes/kit/services/service_screens.h"
#include "scenes/kit/style/style.h"

namespace vant {

using namespace style;

namespace {

/// Something that the company sells to its own staff.
struct Product {
    // Names the product and is also the stem of two more texts: "Advert/coffee" leads to
    // "Advert/coffee/slogan" and "Advert/coffee/smallPrint", so a new row needs all three.
    const char* key;
    Icon emblem;
    uint32_t color;
};
constexpr Product kProducts[] = {
    {"Advert/coffee", Icon::Bolt, 0x7a3a14},   {"Advert/drops", Icon::Eye, 0x43248c},
    {"Advert/pension", Icon::Clock, 0x14585c}, {"Advert/chair", Icon::Lock, 0x7c1c2c},
    {"Advert/parking", Icon::Car, 0x1c3c7c},
};

constexpr float kEmblemSize = 300;
constexpr float kPulsesPerSecond = 0.6f;
// Sets how many rings addEmblem makes and how many onFrame moves, so the two loops stay in step.
constexpr int kRings = 3;

/// Draws the advert that the advert service is showing, with its countdown.
class AdvertScreen : public Component {
public:
    Ref<Object> page;
    Ref<Picture> backdrop, emblem, bar;
    Refs<Picture> rings;
    Ref<Label> product, slogan, smallPrint, countdown;

    // Needs a card to be present, since it reads the number without a check.
    void open() {
        // The remainder maps a number past the end back into the table: with five rows, number 7
        // shows row 2, the pension.
        const Product& shown = kProducts[size_t(adverts().card()->number) % std::size(kProducts)];
        backdrop->color = Color::hex(shown.color);
        emblem->sprite = spriteOf(shown.emblem);
        product->setKey(shown.key);
        slogan->setKey(std::string(shown.key) + "/slogan");
        smallPrint->setKey(std::string(shown.key) + "/smallPrint");
        page->setActive(true);
        // Fills in the countdown at once, so that the page does not open with the last card's
        // figures.
        onFrame();
    }

private:
    void onFrame() override {
        const std::optional<AdvertCard>& card = adverts().card();
        // The component sits on the screen and not on the page, so it also runs while the page is
        // hidden and there is no card.
        if (!card) return;
        const char* key = card->kind == AdvertKind::Rewarded ? "Advert/rewardIn" : "Advert/endsIn";
        // Rounds up, so 4.2 seconds left reads 5, and 0 appears when no time is left.
        countdown->text = fmt::format("{} {}", translate(key), int(std::ceil(card->secondsLeft)));
        const float elapsed = card->length - card->secondsLeft;
        // A 30-second card with 12 seconds left has run for 18, which fills 0.6 of the bar. The
        // length must be above zero.
        bar->setFillAmount(elapsed / card->length);
        for (int i = 0; i < kRings; ++i) {
            // One pulse shifted by a third for each ring: after 1 second the ages are 0.6, 0.93
            // and 0.27. A ring is fully clear as its age nears 1, so its jump back to the size of
            // the disc does not show.
            const float age = glm::fract(elapsed * kPulsesPerSecond + float(i) / kRings);
            rings[i]->object().setLocalScale(Vec3(1 + 0.6f * age));
            rings[i]->color = colors::white.withAlpha(0.14f * (1 - age));
        }
    }
};

void addEmblem(AdvertScreen& advert, Object& area) {
    Object& place = at(area.addChild("Emblem"), anchor::center, {-330, 10}, Vec2(kEmblemSize));
    for (int i = 0; i < kRings; ++i) {
        advert.rings.push_back(wash(place, "Ring", colors::white));
        advert.rings.back()->cornerRadius = kEmblemSize;
    }
    wash(place, "Disc", kText).cornerRadius = kEmblemSize;
    advert.emblem = icon(place, Icon::Eye, kEmblemSize * 0.6f, kSurface);
}

void addCopy(AdvertScreen& advert, Object& area) {
    Object& copy = at(column(area, 2 * kGap), anchor::center, {250, 10}, {600, 460});
    advert.product = title(copy, "");
    advert.product->style.alignment = anchor::left;
    advert.slogan = text(copy, "", anchor::left);
    advert.slogan->style.size = kHeadingSize + 4;
    advert.smallPrint = caption(copy, "", anchor::left);
    advert.smallPrint->color = kText.withAlpha(0.65f);
}

void addCountdown(AdvertScreen& advert, Object& area) {
    Object& header = row(area, 2 * kGap);
    rectOf(header).span(anchor::topLeft, anchor::topRight, {kPadding, kPadding, kPadding, -kPadding - kRowHeight});
    caption(header, "Advert/label", anchor::left).color = kText;
    advert.countdown = text(header, "", anchor::right);

    // It takes no focus, so that a press meant for the game does not throw a reward away.
    Button& close = iconButton(header, "CloseAdvert", Icon::Close, kRowHeight);
    close.takesFocus = false;
    close.clicked.add([] { adverts().closeCard(); });
    shortcut(close.object(), Key::Escape, PadButton::East);

    advert.bar = progressBar(area);
    // The bar is the part that fills, so its parent is what gets placed.
    rectOf(*advert.bar->object().parent())
        .span(anchor::bottomLeft, anchor::bottomRight, {kPadding, kPadding, -kPadding - 8, kPadding});
}

}  // namespace

void addAdvertCard(Object& screen) {
    auto& advert = screen.add<AdvertScreen>();
    advert.page = page(screen, "Advert", 1);
    advert.backdrop = advert.page->get<Picture>();
    advert.backdrop->gradientTo = kBackdrop;
    Object& area = safeArea(*advert.page);
    addEmblem(advert, area);
    addCopy(advert, area);
    addCountdown(advert, area);

    advert.page->setActive(false);
    adverts().cardOpened.add(advert, &AdvertScreen::open);
    adverts().cardClosed.add(advert.page, &Object::setActive, false);
}

}  // namespace vant
