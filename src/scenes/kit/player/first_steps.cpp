#include "platform/input.h"
#include "scenes/kit/player/ControlsPresenter.h"
#include "scenes/kit/player/player_parts.h"
#include "scenes/kit/style/style.h"

namespace vant {
namespace {

using namespace style;

constexpr Vec2 kCardSize{400, 92};
constexpr Vec2 kInTheCorner{24, 24};
constexpr Vec2 kAboveTheStick{24, 264};
/// Of use, before a line counts as learnt.
constexpr float kPracticeSeconds = 1;
constexpr float kFadeSeconds = 0.8f;

/// One line of the legend: an action, and the text that names its control on each kind of device.
struct Lesson {
    const char* action;
    const char* meaning;
    const char* withKeys;
    const char* withGamepad;
    const char* withTouch;

    const char* control() const {
        if (input::lastDevice() == InputDevice::Gamepad) return withGamepad;
        return isPlayedByTouch() ? withTouch : withKeys;
    }
};

constexpr Lesson kLessons[] = {{"Move", "Hud/walk", "W A S D", "Hud/leftStick", "Hud/leftThumb"},
                               {"Look", "Hud/look", "Hud/mouse", "Hud/rightStick", "Hud/rightThumb"}};

/// The legend of walking and looking, which fades away once both have been practised.
class FirstSteps : public Component {
public:
    struct Line {
        Lesson lesson;
        Ref<Label> control;
        float practised = 0;
    };

    Ref<ActionMap> actions;
    Ref<FadeGroup> fade;
    std::vector<Line> lines;

private:
    void onFrame() override {
        rectOf(object()).setPosition(isPlayedByTouch() ? kAboveTheStick : kInTheCorner);
        for (Line& line : lines) {
            line.control->setKey(line.lesson.control());
            if (actions->action(line.lesson.action).isHeld()) line.practised += frameTime();
        }
        if (std::ranges::any_of(lines, [](const Line& line) { return line.practised < kPracticeSeconds; })) return;
        fade->alpha = std::max(fade->alpha - frameTime() / kFadeSeconds, 0.0f);
        if (fade->alpha == 0) object().setActive(false);
    }
};

}  // namespace

void addFirstSteps(const PlayerKit& kit) {
    // Under the stick, so that it shows exactly while he may walk.
    Picture& box =
        at(wash(*kit.joystick, "FirstSteps", kBackdrop.withAlpha(0.8f)), anchor::bottomLeft, kInTheCorner, kCardSize);
    box.cornerRadius = kCornerRadius;
    auto& legend = box.object().add<FirstSteps>();
    legend.actions = kit.actions;
    legend.fade = box.object().add<FadeGroup>();
    legend.fade->blocksPointer = false;

    Object& list = column(box.object(), 0);
    rectOf(list).fill({18, 18, 10, 10});
    for (const Lesson& lesson : kLessons) {
        Object& line = sized(list.addChild(lesson.action), {0, 36});
        text(line, lesson.meaning, anchor::left);
        Label& control = text(line, lesson.control(), anchor::right);
        control.color = kAccent;
        legend.lines.push_back({lesson, control});
    }
}

}  // namespace vant
