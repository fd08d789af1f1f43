#include "platform/ui/label.h"

#include "platform/localization.h"
#include "platform/ui/internal/painter.h"
#include "platform/ui/internal/text_layout.h"
#include "platform/world.h"

namespace vant {

namespace {

/// Tells the labels that have a key to translate it again.
struct KeyedLabels : System {
    KeyedLabels() {
        languageChanged().add([this] { retranslate(); });
    }

    /// An event lets go of dead listeners only when it is raised, and the language may never change in a whole run.
    void run(Phase phase) override {
        if (phase == Phase::BetweenScenes) retranslate();
    }

    Event<> retranslate;
};

const TextLayout& refreshed(std::shared_ptr<const TextLayout>& kept, const std::string& text, const TextStyle& style,
                            Vec2 box) {
    if (!kept || kept->box != box || kept->text != text || kept->style != style) {
        kept = std::make_shared<TextLayout>(ui::layOutText(text, style, box));
    }
    return *kept;
}

}  // namespace

void Label::setKey(std::string key) {
    Event<>& event = world().system<KeyedLabels>().retranslate;
    if (!key_.empty()) event.remove(*this);
    event.add(*this, &Label::retranslate);
    key_ = std::move(key);
    text = translated_ = translate(key_);
}

void Label::retranslate() {
    if (text == translated_) text = translated_ = translate(key_);
}

Vec2 Label::measure(float width) const {
    return refreshed(measured_, text, style, {std::isinf(width) ? 0 : width, 0}).extent;
}

void Label::paint(ui::Painter& painter, const Rect& bounds) {
    if (!text.empty()) painter.text(refreshed(painted_, text, style, bounds.size), bounds.origin, color);
}

}  // namespace vant
