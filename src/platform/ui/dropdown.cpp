/*
 * Builds a popup list on demand and turns a click in it into a new value. open() makes one button
 * per option and wires it to choose(), while a cancel or a click on the outside button leads to
 * close(). list_ doubles as the open state, and the caption is refreshed in arrange() rather than
 * when the value changes.
 */
#include "platform/ui/dropdown.h"

#include "platform/device.h"
#include "platform/localization.h"
#include "platform/scene.h"
#include "platform/ui/internal/parts.h"

namespace vant {

namespace {

constexpr int kListSortingOrder = 30000;
constexpr float kOptionHeight = 56;
constexpr float kGap = 6;

/// Below the dropdown, moved up as far as it takes to stay on the screen. In canvas units.
Rect listArea(const Rect& dropdownPixels, float wantedHeight) {
    // At 1920 by 1080 the scale is 1.5, so a dropdown 300 pixels up stands at 200 units. A list of
    // 150 gets its bottom at 200 - 6 - 150 = 44; one of 400 would end at -206 and is raised to the
    // safe area's edge, over the dropdown.
    const float scale = screenCanvasScale();
    const Rect safe = device::safeArea();
    const float height = std::min(wantedHeight, safe.size.y / scale);
    const float bottom = std::max(dropdownPixels.origin.y / scale - kGap - height, safe.origin.y / scale);
    return {{dropdownPixels.origin.x / scale, bottom}, {dropdownPixels.size.x / scale, height}};
}

}  // namespace

void Dropdown::setValueSilently(int index) { value_ = std::clamp(index, 0, std::max(int(options.size()) - 1, 0)); }

void Dropdown::setValue(int index) {
    const int before = value_;
    setValueSilently(index);
    // Compares after clamping: with three options and value 2, setting 7 raises nothing.
    if (value_ != before) changed(value_);
}

void Dropdown::open() {
    if (isOpen() || options.empty()) return;
    uiTheme().pressed();
    const Wiring wiring;
    list_ = ui::createPopup("DropdownList", kListSortingOrder);
    Panel& panel = *list_->get<Panel>();
    panel.cancelled.add(*this, &Dropdown::close);
    Button& outside = list_->addChild("Outside").add<Button>();
    outside.takesFocus = false;
    outside.clicked.add(*this, &Dropdown::close);

    Object& window = list_->addChild("Window");
    Picture& box = ui::addBox(window, uiTheme().surface);
    box.borderWidth = 1;
    box.borderColor = uiTheme().accent;
    Object& content = window.addChild("Options");
    window.add<ScrollView>().content = rectOf(content);
    Layout& layout = content.add<Layout>();
    layout.spacing = kGap;
    layout.padding = Margins::all(kGap);
    for (int i = 0; i < int(options.size()); ++i) {
        Button& option = ui::addButton(content, translate(options[i]), {0, kOptionHeight}, i == value_);
        option.clicked.add(*this, &Dropdown::choose, i);
        if (i == value_) panel.firstFocus = option;
    }

    Object& opener = caption ? *caption->object().parent() : object();
    const Rect area = listArea(rectOf(opener).screenBounds(), layout.measure(0).y);
    rectOf(window).place(anchor::bottomLeft, area.origin, area.size);
}

// list_ is emptied before the popup is dismissed, so whatever that sets off finds the dropdown
// closed.
void Dropdown::close() { ui::dismissPopup(std::exchange(list_, {})); }

void Dropdown::choose(int index) {
    // Closed first, so that a listener to changed may open it again.
    close();
    setValue(index);
}

void Dropdown::onFrame() {
    if (isOpen() && !isUsable()) close();
}

void Dropdown::arrange(Vec2) {
    if (caption) caption->text = value_ < int(options.size()) ? translate(options[value_]) : "";
}

}  // namespace vant
