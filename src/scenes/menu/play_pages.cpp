// The pages that start a game: the chapters, and the missions with the challenge.

#include "common/preference_keys.h"
#include "frontend/menu/AjustesMenu.h"
#include "frontend/menu/LerpCamera.h"
#include "frontend/menu/LoadMenu.h"
#include "platform/preferences.h"
#include "player/ui/UIEffects.h"
#include "scenes/menu/menu_parts.h"

namespace vant {

using namespace style;

namespace {

constexpr float kWidth = 560;
constexpr int kOffice = 0, kHive = 1;
constexpr int kSecretaryMission = 1, kLordMission = 2;

// The fade is tied to the page's opening, so it runs at every opening and not just the first.
Sheet addPlaySheet(const Menu& menu, std::string name, Ref<Object> view, const std::string& title) {
    const Sheet sheet = addSideSheet(menu, std::move(name), view, kWidth);
    sheet.page.opened.add(sheet.fader, &UIEffects::DoFadeIn);
    addHeader(menu, sheet, title);
    return sheet;
}

/// Everything but the Hive is played as chapter 0, which is the one that has item icons.
Entry addStart(const Menu& menu, const Sheet& sheet, const char* name, Icon symbol, int chapter = kOffice) {
    // One name serves three times: "Hive" names the button, gives the title key "Menu/Hive" and
    // the summary key "Menu/Hive/summary". A new entry needs both texts.
    const std::string key = std::string("Menu/") + name;
    const Entry entry = addEntry(sheet.body, name, symbol, key, key + "/summary");
    // This only passes on the chapter. What starts the game is added by the caller, and so comes
    // after the two handlers here.
    entry.button.clicked.add(menu.loader, &LoadMenu::PlayMode, chapter);
    // The challenge marks itself afterwards, so that a game started after one is not taken for another.
    entry.button.clicked.add([] { prefs::setInt(prefKeys::Reto, 0); });
    return entry;
}

void addDifficulty(AjustesMenu& settings, const Sheet& sheet) {
    settings.itemDificil =
        named(dropdownRow(sheet.body, "Menu/difficulty", {"Menu/ghost", "Menu/easy", "Menu/normal", "Menu/nightmare"}),
              "Difficulty");
    settings.itemDificil->changed.add(settings, &AjustesMenu::DificultadCambiada);
    // Begins empty. The settings component keeps the label, so the description of the chosen
    // difficulty can be written into it later.
    settings.Descripcion = sized(caption(sheet.body, "", anchor::topLeft), {kWidth - 3 * kGap, 56});
    // Asking for a mission stores its difficulty even when it does not start.
    sheet.page.opened.add(settings, &AjustesMenu::IluminaBtn);
}

// The mission has two buttons in the same list, one to play it and one that offers it for a video.
// Both ask for the same mission, and the loader is given both objects so that either can be shown
// or hidden.
void addLordMission(const Menu& menu, const Sheet& sheet) {
    LoadMenu& loader = menu.loader;
    const Entry mission = addStart(menu, sheet, "LordMission", Icon::Eye);
    const Entry offer = addStart(menu, sheet, "LordOffer", Icon::Lock);
    for (Button* way : {&mission.button, &offer.button}) way->clicked.add(loader, &LoadMenu::MisionLoad, kLordMission);
    loader.gbLord2 = mission.button.object();
    loader.m2Title = mission.summary;
    loader.gbVideo2 = offer.button.object();

    Object& counter = at(row(offer.button.object(), kGap / 2), anchor::topRight, {-kGap, -kGap}, {84, 30});
    icon(counter, Icon::Video, 26, kAccent);
    // The number is the count at the time of building, so 3 left reads "X 3". The loader keeps the
    // label for later changes.
    loader.m2Reward = text(counter, fmt::format("X {}", loader.remainingVideo));
    loader.m2Reward->color = kAccent;
    // The two conditions are exact opposites, so one button shows and the other does not: a
    // misionDone of 1 shows the mission, 0 or less the offer. The choice is made at each opening.
    // The lambda captures the loader itself, as the Menu struct does not last that long.
    sheet.page.opened.add(loader, [&loader] {
        loader.gbLord2->setActive(loader.misionDone > 0);
        loader.gbVideo2->setActive(loader.misionDone <= 0);
    });
}

// The notice has a screen of its own and starts hidden. Closing it only deactivates the root,
// which the loader also holds, so the same window can be shown again.
void addNoVideoNotice(const Menu& menu) {
    const Window notice = window(screen("NoVideoScreen", 1), "NoVideo", "Menu/noVideo");
    text(notice.body, "Menu/noVideo/body");
    named(backButton(notice.body, "Service/close"), "CloseNotice").clicked.add(notice.root, &Object::setActive, false);
    notice.root.setActive(false);
    menu.loader.popNoAds = notice.root;
}

}  // namespace

MenuPage& addChaptersPage(const Menu& menu) {
    const Sheet sheet = addPlaySheet(menu, "ChaptersPage", menu.lobby.camera->posPartida, "Menu/newGame");
    addDifficulty(menu.settings, sheet);
    Button& office = addStart(menu, sheet, "Office", Icon::Door).button;
    // Office and Hive share this start and differ only in the chapter passed before it, 0 or 1.
    // Christmas also passes chapter 0 but starts through QueEscena.
    office.clicked.add(menu.loader, &LoadMenu::NewGame);
    addStart(menu, sheet, "Hive", Icon::Bolt, kHive).button.clicked.add(menu.loader, &LoadMenu::NewGame);
    addStart(menu, sheet, "Christmas", Icon::Snowflake).button.clicked.add(menu.loader, &LoadMenu::QueEscena);
    sheet.page.object().get<Panel>()->firstFocus = office;
    return sheet.page;
}

MenuPage& addMissionsPage(const Menu& menu) {
    const Sheet sheet = addPlaySheet(menu, "MissionsPage", menu.lobby.missionsView, "Menu/missions");
    addStart(menu, sheet, "SecretaryMission", Icon::Camera)
        .button.clicked.add(menu.loader, &LoadMenu::MisionLoad, kSecretaryMission);
    addLordMission(menu, sheet);
    // Has to be added after addStart, whose handler sets Reto to 0; the other way round, that
    // reset would wipe the challenge's own mark.
    addStart(menu, sheet, "Challenge", Icon::Trophy).button.clicked.add(menu.loader, &LoadMenu::MenuReto);
    caption(sheet.body, "Menu/missions/difficulty");
    addNoVideoNotice(menu);
    return sheet.page;
}

}  // namespace vant
