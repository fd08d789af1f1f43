#include "scenes/kit/stage/Projectionist.h"

#include "flow/cutscenes/GesTimeLine.h"
#include "flow/game/GameGestor.h"
#include "platform/cutscene.h"
#include "platform/ui.h"
#include "player/ui/UIEffects.h"

namespace vant {

namespace {

constexpr float kHintWidth = 720;
constexpr float kSubtitleWidth = 860;
constexpr Vec2 kHintPadding{44, 22};
constexpr float kHintMargin = 22;
/// Below the prompt, and narrow enough to fit between the stick and the buttons.
constexpr float kDayTextInPlayHeight = -210;
constexpr float kDayTextInPlayScale = 0.56f;

/// The narrowest that takes no more lines than `width` does, so that no word is left alone on the last one.
Vec2 balancedSize(const Label& label, float width) {
    constexpr float kStep = 24;
    Vec2 size = label.measure(width);
    for (width = size.x - kStep; width > kHintWidth / 2; width -= kStep) {
        const Vec2 narrower = label.measure(width);
        if (narrower.y > size.y) break;
        size = narrower;
    }
    return size;
}

}  // namespace

void Projectionist::onWake() {
    game->endButtonsShown.add(*this, [this] {
        const bool hasCodedEnd = game->CameraMovie->cerrandoCine && closing_;
        if (hasCodedEnd || game->cinemaBackground().canvasGroup->alpha == 1) curtain->setActive(true);
    });
    game->controlReturned.add(*this, [this] { closing_ = false; });
    game->cutsceneModeLeft.add(*this, [this] { closing_ = false; });
}

void Projectionist::open() {
    closing_ = false;
    // Those that the cutscene manager starts by code, it also uncovers.
    if (!game->CameraMovie->isCallPending("DelayFadeOut")) start(openWhenCovered());
}

Routine Projectionist::openWhenCovered() {
    const Ref<UIEffects> background = game->cinemaBackground();
    // A fade that was asked for together with another starts a frame late.
    co_await nextFrame();
    co_await until([&] { return !background->degrada; });
    if (!closing_) game->CameraMovie->DelayFadeOut();
}

void Projectionist::cover() {
    closing_ = true;
    game->LimpiaPistas();
    game->cinemaBackground().DoFadeIn();
}

void Projectionist::endCodedCutscene() {
    if (game->CameraMovie->cerrandoCine) return;
    cover();
    game->TerminaCines();
}

void Projectionist::showSubtitle(const std::string& key) {
    if (!closing_) game->SacaTexto(key);
}

void Projectionist::onLateFrame() {
    const bool isShowing = game->CameraMovie->miBrain->enabled;
    bars->setActive(isShowing);
    fitHintLine(isShowing);
    placeDayText();
}

// A title on the black screen, which makes way for the view as that clears.
void Projectionist::placeDayText() {
    const float covered = std::max(game->StartLive->canvasGroup->alpha, game->cinemaBackground().canvasGroup->alpha);
    Object& text = game->diaEmpezado->object();
    rectOf(text).setPosition({0, lerp(kDayTextInPlayHeight, 0.0f, covered)});
    text.setLocalScale(Vec3(lerp(kDayTextInPlayScale, 1.0f, covered)));
}

void Projectionist::fitHintLine(bool asSubtitle) {
    const Label& line = *game->pistas;
    const float width = asSubtitle ? kSubtitleWidth : kHintWidth;
    if (line.text == fittedText_ && width == fittedWidth_) return;
    fittedText_ = line.text;
    fittedWidth_ = width;
    const Vec2 size = line.text.empty() ? Vec2(0) : balancedSize(line, width) + kHintPadding;
    UiRect& box = rectOf(game->pistasFondo->object());
    if (asSubtitle) {
        box.place(anchor::bottom, {0, kHintMargin / 2}, size);
    } else {
        box.place(anchor::top, {0, -kHintMargin}, size);
    }
}

}  // namespace vant
