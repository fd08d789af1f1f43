/*
 * Builds the on-screen keyboard when its component wakes: a sheet at the bottom of the safe area
 * with a text field, rows of letters and a row of commands. Keys and commands feed the field, and
 * the field copies each change into the entry shared with the caller. Confirming, cancelling and
 * destruction meet in close, which records the first outcome and dismisses the popup.
 */
#include "platform/ui/internal/keyboard_view.h"

#include "platform/scene.h"
#include "platform/ui/internal/parts.h"
#include "platform/ui/utf8.h"

namespace vant::ui {

namespace {

using Status = TextKeyboard::Status;

// Each row has ten letters, so the rows share one grid. They are lower case, since capitals are
// made only when shown or typed.
constexpr std::array<std::u32string_view, 4> kRows = {U"1234567890", U"qwertyuiop", U"asdfghjklñ", U"zxcvbnm.-_"};
constexpr float kSheetWidth = 960;
constexpr float kRowHeight = 64;
constexpr float kGap = 8;
constexpr float kPadding = 16;

Object& addRow(Object& sheet) {
    Object& row = sheet.addChild("Row");
    rectOf(row).size = {0, kRowHeight};
    Layout& layout = row.add<Layout>();
    layout.kind = Layout::Kind::Row;
    layout.spacing = kGap;
    return row;
}

/// `key` is only shown: the field gets real keys before any shortcut does.
Button& addCommand(Object& row, const std::string& symbol, std::optional<Key> key, PadButton pad, float width = 0) {
    constexpr float kHintSize = 14;
    // An empty key never equals Enter, so a command without a key is never emphasised.
    const bool confirms = key == Key::Enter;
    Button& button = addButton(row, symbol, {width, 0}, confirms);
    Shortcut& shortcut = button.object().add<Shortcut>();
    if (key) shortcut.key = *key;
    shortcut.padButton = pad;
    shortcut.hint = addCaption(button.object(), "", kHintSize, confirms ? uiTheme().onAccent : uiTheme().accent);
    shortcut.hint->style.alignment = {1, 0.1f};
    return button;
}

}  // namespace

// The field comes before the commands because the erase button binds to it. The sheet is placed
// last, since its height is measured from the rows already in it.
void KeyboardView::onWake() {
    shown_ = this;
    Object& safeArea = object().addChild("SafeArea");
    safeArea.add<SafeAreaFit>();
    Object& sheet = safeArea.addChild("Sheet");
    addBox(sheet, uiTheme().surface);
    Layout& layout = sheet.add<Layout>();
    layout.spacing = kGap;
    layout.padding = Margins::all(kPadding);

    buildField(sheet);
    buildKeys(sheet);
    buildCommands(sheet);
    rectOf(sheet).place(anchor::bottom, {0, kPadding}, {kSheetWidth, layout.measure(kSheetWidth).y});
}

void KeyboardView::buildField(Object& sheet) {
    constexpr float kTextSize = 32;
    Object& row = sheet.addChild("Field");
    rectOf(row).size = {0, kRowHeight};
    Picture& box = addBox(row, colors::black);
    box.borderWidth = 1;
    box.borderColor = uiTheme().accent;

    field_ = row.add<TextField>();
    // The field takes no pointer input. Without tintsItself off, a control that is not
    // interactable would be drawn at half brightness.
    field_->interactable = field_->tintsItself = false;
    field_->display = addCaption(row, "", kTextSize, uiTheme().text);
    field_->display->style.alignment = anchor::left;
    // The text is set before the handlers are added, and silently, so the starting text does not
    // count as a change.
    field_->setTextSilently(entry_->text);
    field_->beginEditing();
    field_->changed.add(*this, [this](const std::string& text) { entry_->text = text; });
    field_->submitted.add(*this, &KeyboardView::close, Status::Done);
    // If an end of editing follows a submission, close ignores it and the status stays Done.
    field_->editEnded.add(*this, &KeyboardView::close, Status::Cancelled);
}

void KeyboardView::buildKeys(Object& sheet) {
    for (std::u32string_view letters : kRows) {
        Object& row = addRow(sheet);
        for (char32_t letter : letters) {
            Button& key = addButton(row, encodeUtf8({&letter, 1}), {});
            key.clicked.add(*this, &KeyboardView::typeLetter, letter);
            letterCaptions_.push_back(key.object().getInChildren<Label>());
        }
    }
}

void KeyboardView::buildCommands(Object& sheet) {
    constexpr float kSpaceWidth = 272;
    Object& row = addRow(sheet);
    addCommand(row, "✗", Key::Escape, PadButton::East).clicked.add(*this, &KeyboardView::close, Status::Cancelled);
    addCommand(row, "⇧", {}, PadButton::LeftShoulder).clicked.add(*this, &KeyboardView::toggleCapitals);
    addCommand(row, "␣", {}, PadButton::North, kSpaceWidth).clicked.add(*this, &KeyboardView::typeLetter, U' ');
    addCommand(row, "⌫", {}, PadButton::West).clicked.add(field_, &TextField::erase);
    addCommand(row, "✓", Key::Enter, PadButton::Start).clicked.add(*this, &KeyboardView::close, Status::Done);
}

void KeyboardView::readKeyboard() { field_->readKeyboard(); }

// The space key comes through here too.
void KeyboardView::typeLetter(char32_t letter) {
    if (capitals_) letter = toCapital(letter);
    field_->type(encodeUtf8({&letter, 1}));
}

void KeyboardView::toggleCapitals() {
    capitals_ = !capitals_;
    // Only the style changes: the captions keep their lower-case text, and parseText raises it
    // when they are laid out.
    for (const Ref<Label>& caption : letterCaptions_) caption->style.capitals = capitals_;
}

// Only the first call has an effect. The status is set before the popup is dismissed, so the call
// from onDestroy finds it settled and cannot turn Done into FocusLost. When destruction itself is
// the cause, the popup is already going and is not dismissed again.
void KeyboardView::close(Status status) {
    if (entry_->status != Status::Shown) return;
    entry_->status = status;
    shown_ = {};
    if (!isBeingDestroyed()) dismissPopup(object());
}

}  // namespace vant::ui
