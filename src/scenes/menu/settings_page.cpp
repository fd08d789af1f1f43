/*
 * Builds the settings page: a side sheet whose rows are divided among three tabs for game, picture
 * and services. Each widget is created, named and tied to a method of the settings component,
 * which also keeps the ones whose values it reads or sets. The page itself stores no settings.
 * Links depend on device settings that are read once, while the page is built.
 */
#include "frontend/menu/AjustesMenu.h"
#include "frontend/menu/LerpCamera.h"
#include "frontend/menu/OpenURL.h"
#include "frontend/menu/selectLanguage.h"
#include "frontend/store/LeaderboardManager.h"
#include "platform/device.h"
#include "platform/localization.h"
#include "player/ui/UIEffects.h"
#include "scenes/menu/menu_parts.h"

namespace vant {

using namespace style;

namespace {

constexpr float kWidth = 640;
constexpr float kRowGap = 8;
// The rows of the fullest tab: services has leaderboards, par times, trials, web links and other
// games, while game has four and picture three. A sixth row in a tab needs a higher number.
constexpr int kRows = 5;
/// The setting that holds the link to the privacy notice.
constexpr char kPrivacySetting[] = "privacy-page";
/// Up to the highest that the in-game menu offers.
constexpr Vec2 kSensitivityRange{1, 30};

// Names the widget and ties its change event to the settings. The handlers take no argument, so
// the new value does not come with the call; that is why callers also store the returned widget in
// a field of the settings.
template <class Widget>
Widget& bound(Widget& widget, const char* name, AjustesMenu& settings, void (AjustesMenu::*changed)()) {
    widget.changed.add(settings, changed);
    return named(widget, name);
}

Object& addButtonRow(Object& list) { return sized(row(list, kRowGap), {0, kRowHeight}); }

Button& addWideButton(Object& buttons, std::string name, const std::string& text, Icon symbol) {
    return sized(named(button(buttons, text, symbol), std::move(name)), {0, 0});
}

void addLanguages(Object& list, AjustesMenu& settings) {
    constexpr std::pair<const char*, const char*> kLanguages[] = {{"English", "English"}, {"Spanish", "Español"}};
    Object& buttons = addButtonRow(list);
    auto& selector = buttons.add<selectLanguage>();
    // The first of each pair is both the button's name and the value passed to the selector, so it
    // must stay as the selector knows it. The second is the label.
    for (const auto& [language, ownName] : kLanguages) {
        addWideButton(buttons, language, ownName, Icon::Globe)
            .clicked.add(selector, &selectLanguage::CambiaLng, std::string(language));
    }
    // Texts that the settings component wrote itself are renewed through this whenever the
    // language changes, whichever way that comes about.
    languageChanged().add(settings, &AjustesMenu::refreshTexts);
}

void addGameTab(Object& list, AjustesMenu& settings) {
    addLanguages(list, settings);
    settings.Volume = bound(sliderRow(list, "Pause/volume", 0, 1), "Volume", settings, &AjustesMenu::OnChangedVolume);
    settings.LookSensitivity = bound(sliderRow(list, "Pause/look", kSensitivityRange.x, kSensitivityRange.y),
                                     "Sensitivity", settings, &AjustesMenu::OnChangedLookSensitivity);
    settings.tgReveal = bound(toggleRow(list, "Menu/itemHints"), "ItemHints", settings, &AjustesMenu::ToggleReveal);
}

void addPictureTab(Object& list, AjustesMenu& settings) {
    settings.itemCalidad = bound(dropdownRow(list, "Pause/quality", {"Pause/low", "Pause/medium", "Pause/high"}),
                                 "Quality", settings, &AjustesMenu::CalidadCambiada);
    settings.tgAdDark = bound(toggleRow(list, "Menu/darkMode"), "DarkMode", settings, &AjustesMenu::ToggleDark);
    settings.LightExtra = bound(toggleRow(list, "Menu/extraLight"), "ExtraLight", settings, &AjustesMenu::ExtraLight);
}

/// A link that is not set has no button. The web page and the privacy notice share a row.
void addLinks(Object& list, AjustesMenu& settings) {
    const std::string webPage = device::setting(AjustesMenu::kWebPageSetting);
    const std::string privacy = device::setting(kPrivacySetting);
    // The row is made only if it will hold at least one button, so that no empty row takes up
    // height in the tab.
    if (!webPage.empty() || !privacy.empty()) {
        Object& pages = addButtonRow(list);
        if (!webPage.empty())
            addWideButton(pages, "WebPage", "Menu/webPage", Icon::Link).clicked.add(settings, &AjustesMenu::Rateanos);
        if (!privacy.empty()) {
            Button& notice = addWideButton(pages, "Privacy", "Menu/privacy", Icon::Info);
            // The address is bound to the click as an argument, and the component that opens it
            // sits on the row.
            notice.clicked.add(pages.getOrAdd<OpenURL>(), &OpenURL::OpenMyUrl, privacy);
        }
    }
    Ref<Object> games;
    // The row appears with the first game that has a link. Numbers follow the list and not the
    // buttons shown: if only index 1 is set, the single button reads "2", is named OtherGame2 and
    // opens game 1.
    for (int game = 0; game < int(AjustesMenu::kOtherGameSettings.size()); ++game) {
        if (device::setting(AjustesMenu::kOtherGameSettings[game]).empty()) continue;
        if (!games) {
            games = addButtonRow(list);
            text(*games, "Menu/otherGames", anchor::left);
        }
        sized(named(button(*games, std::to_string(game + 1)), fmt::format("OtherGame{}", game + 1)), Vec2(kRowHeight))
            .clicked.add(settings, &AjustesMenu::AppOpen, game);
    }
}

void addServicesTab(Object& list, AjustesMenu& settings) {
    addWideButton(addButtonRow(list), "ShowBoards", "Menu/leaderboards", Icon::Trophy)
        .clicked.add(settings, &AjustesMenu::ShowLeaderboard);
    Object& parTimes = addButtonRow(list);
    addWideButton(parTimes, "CarPar", "Menu/carPar", Icon::Car)
        .clicked.add(settings, &AjustesMenu::SubmitScoreCar, LeaderboardManager::leaderboardLevelOfficeCar());
    addWideButton(parTimes, "BombPar", "Menu/bombPar", Icon::Bomb)
        .clicked.add(settings, &AjustesMenu::SubmitScoreBom, LeaderboardManager::leaderboardLevelOfficeBomb());
    // Runs after both par buttons exist and have their submitting handlers, so each click submits
    // the score first and then asks for the leaderboard. A button added to this row above the loop
    // gets the same treatment.
    for (const Ref<Button>& par : parTimes.getAllInChildren<Button>()) {
        par->clicked.add(settings, &AjustesMenu::ShowLeaderboard);
    }
    Object& trials = addButtonRow(list);
    addWideButton(trials, "TryAdvert", "Menu/tryAdvert", Icon::Info).clicked.add(settings, &AjustesMenu::TestGhost);
    addWideButton(trials, "TryVideo", "Menu/tryVideo", Icon::Video).clicked.add(settings, &AjustesMenu::TestReward);
    addLinks(list, settings);
}

}  // namespace

MenuPage& addSettingsPage(const Menu& menu) {
    const Sheet sheet = addSideSheet(menu, "SettingsPage", menu.lobby.camera->posSettings, kWidth);
    sheet.page.opened.add(sheet.fader, &UIEffects::DoFadeIn);
    addHeader(menu, sheet, "Menu/settings");

    Object& strip = column(sheet.body);
    // The three columns share this one area. Its height is fixed, so the sheet keeps its layout
    // whichever tab is chosen.
    Object& room = sized(sheet.body.addChild("Tabs"), {0, kRows * (kRowHeight + kRowGap)});
    Object& game = column(room, kRowGap, anchor::top);
    Object& picture = column(room, kRowGap, anchor::top);
    Object& services = column(room, kRowGap, anchor::top);
    addGameTab(game, menu.settings);
    addPictureTab(picture, menu.settings);
    addServicesTab(services, menu.settings);
    tabs(strip, {{"Menu/tab/game", game}, {"Menu/tab/picture", picture}, {"Menu/tab/services", services}});
    return sheet.page;
}

}  // namespace vant
