/*
 * Drives the settings page, the collection page and the Quit button of the main menu as a player
 * would, then reads back the stored preferences and what they control, such as the volume and the
 * quality level. Preferences carry over both open(), which builds the scene again, and relaunch(),
 * which starts the game again. Entries in options are changed ahead of a relaunch.
 * AjustesMenu::Instance has to be fetched again after a relaunch, since the menu is rebuilt.
 */
#include "frontend/front_end_test.h"
#include "frontend/menu/AjustesMenu.h"
#include "frontend/menu/InfoColeccion.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/renderer/quality.h"
#include "player/ui/PlayUiSound.h"

namespace vant {
namespace {

class Settings : public FrontEndTest {};

TEST_F(Settings, TheFirstLaunchStoresTheDefaults) {
    open();
    EXPECT_EQ(prefs::getFloat(prefKeys::volume), 1);
    EXPECT_EQ(prefs::getFloat(prefKeys::looksensitivity), 5.5f);
    EXPECT_EQ(prefs::getInt(prefKeys::RevealItem), 1);
    for (const char* key : {prefKeys::fxluces, prefKeys::Dificil, prefKeys::Calidad}) {
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(prefs::getInt(key, -1), 0) << key;
    }
    EXPECT_FALSE(prefs::has(prefKeys::DarkMode));
    EXPECT_EQ(music::currentClip(), "Jugando");
}

// Filling the widgets at start-up could itself fire their change handlers. The stored quality of 1
// has to survive that, both as a preference and as the level in use.
TEST_F(Settings, ChoicesOutlastTheRunAndTheQualityShownAtWakeUpOverwritesNothing) {
    open();
    AjustesMenu& menu = *AjustesMenu::Instance;
    menu.itemCalidad->setValue(1);
    menu.itemDificil->setValue(3);
    menu.Volume->setValue(0);
    menu.LookSensitivity->setValue(25);
    menu.tgReveal->setOn(false);
    menu.tgAdDark->setOn(true);
    menu.LightExtra->setOn(true);

    relaunch();
    const AjustesMenu& again = *AjustesMenu::Instance;
    EXPECT_EQ(prefs::getInt(prefKeys::Calidad), 1);
    EXPECT_EQ(qualityLevel(), 1);
    EXPECT_EQ(again.Descripcion->text, translate("Santa/Dificil3"));
    EXPECT_EQ(audio::listenerVolume(), 0);
    EXPECT_EQ(prefs::getFloat(prefKeys::looksensitivity), 25);
    EXPECT_FALSE(again.tgReveal->isOn());
    EXPECT_TRUE(again.tgAdDark->isOn());
    EXPECT_TRUE(again.LightExtra->isOn());
}

TEST_F(Settings, TooLowASensitivityBecomesTheUsualOne) {
    // 2 is accepted and 1.5 is not; a rejected value becomes the default 5.5 rather than the
    // nearest limit. The first entry spells out std::pair because the list's type is deduced from
    // it.
    for (const auto& [stored, afterwards] : {std::pair(1.5f, 5.5f), {2, 2}, {-3, 5.5f}}) {
        prefs::setFloat(prefKeys::looksensitivity, stored);
        open();
        EXPECT_EQ(prefs::getFloat(prefKeys::looksensitivity), afterwards);
    }
}

// Numbers out of range come first, then strings under keys that hold numbers. Either way the menu
// must open and put usable values back.
TEST_F(Settings, ValuesOutOfRangeOrOfTheWrongTypeGiveAWorkingMenu) {
    prefs::setInt(prefKeys::Dificil, 99);
    prefs::setInt(prefKeys::Calidad, -7);
    prefs::setInt(prefKeys::fxluces, 2);
    prefs::setFloat(prefKeys::volume, 1e30f);
    prefs::setInt(prefKeys::coinCthu, 12);
    open();
    // Difficulty and volume are brought to their nearest limit, 99 to 3 and 1e30 to 1, whereas the
    // 2 under fxluces falls back to 0.
    EXPECT_EQ(prefs::getInt(prefKeys::Dificil), 3);
    EXPECT_EQ(qualityLevel(), 0);
    EXPECT_EQ(prefs::getInt(prefKeys::fxluces), 0);
    EXPECT_EQ(audio::listenerVolume(), 1);

    for (const char* key : {prefKeys::Dificil, prefKeys::Calidad, prefKeys::volume, prefKeys::looksensitivity,
                            prefKeys::MisionDone, prefKeys::DiaCogido, prefKeys::RevealItem}) {
        prefs::setString(key, "nonsense");
    }
    relaunch();
    EXPECT_EQ(prefs::getInt(prefKeys::Dificil, -1), 0);
    EXPECT_EQ(audio::listenerVolume(), 1);
    EXPECT_EQ(prefs::getFloat(prefKeys::looksensitivity), 5.5f);
    // Repairing the broken keys must not cost the player the unrelated ones.
    EXPECT_EQ(prefs::getInt(prefKeys::coinCthu), 12);
}

TEST_F(Settings, AChangeOfLanguageReachesTheTextsThatWereTakenAtTheStart) {
    open();
    click("Settings");
    click("Spanish");
    // The language changes while the menu is open, so texts already copied into labels have to be
    // fetched again without a relaunch.
    EXPECT_THAT(AjustesMenu::Instance->Descripcion->text, testing::StartsWith("El jefe"));
    EXPECT_EQ(AjustesMenu::Instance->txtDFigura->text, "Figura de Dorn");
}

TEST_F(Settings, OnlyTheLinksThatAreSetHaveButtons) {
    options.settings["game-link-3"] = "https://example.org/third";
    options.settings["privacy-page"] = "https://example.org/privacy";
    relaunch();
    std::vector<std::string> opened;
    // The comma expression records the link and then returns true, which tells the caller that it
    // was opened.
    device::setLinkOpener([&](const std::string& link) { return opened.push_back(link), true; });
    click("Settings");
    click("Menu/tab/services");
    click("OtherGame3");
    click("Privacy");
    EXPECT_FALSE(findObject("OtherGame1"));
    EXPECT_FALSE(findObject("WebPage"));
    // Numbers without a link must open nothing; the exact list checked below would show an extra
    // entry.
    for (int unset : {-1, 0, 5}) AjustesMenu::Instance->AppOpen(unset);
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/third", "https://example.org/privacy"));

    options.settings.erase("privacy-page");
    relaunch();
    click("Settings");
    click("Menu/tab/services");
    EXPECT_FALSE(findObject("Privacy"));
}

TEST_F(Settings, EachButtonClicksAndEachWayBackSoundsItsOwnSound) {
    open();
    // Compared as differences, because sounds may have been played before this point.
    const int clicks = audio::timesPlayed("UiClick"), backs = audio::timesPlayed("UiBack");
    EXPECT_TRUE(findObject("Settings")->get<PlayUiSound>());
    click("Settings");
    EXPECT_EQ(audio::timesPlayed("UiClick"), clicks + 1);
    EXPECT_EQ(audio::timesPlayed("UiBack"), backs);
    click("Back");
    EXPECT_EQ(audio::timesPlayed("UiBack"), backs + 1);
    EXPECT_EQ(audio::timesPlayed("UiClick"), clicks + 1);
}

TEST_F(Settings, EverythingButAPhoneCanQuit) {
    using enum DeviceKind;
    prefs::setInt(prefKeys::Edad, 1);
    // A kind with a Quit button has to come last, since the click after the loop acts on the final
    // launch.
    for (DeviceKind kind : {Phone, PcStore, Chromebook, Desktop}) {
        options.device = kind;
        relaunch();
        EXPECT_EQ(bool(findObject("Quit")), kind != Phone);
    }
    click("Quit");
    EXPECT_TRUE(world().isQuitRequested());
}

TEST_F(Settings, TheCollectionLightsTheFirstEntryAndThoseStoredAsOne) {
    open();
    // Stored after the scene has opened and still seen, so the entries read their keys when the
    // page is shown.
    prefs::setInt("juegaGul", 1);
    // A 2 does not count: an entry lights up for exactly 1, and the first one without any key.
    prefs::setInt("dornStone", 2);
    prefs::setInt("detonador", 1);
    click("Collection");
    std::vector<int> lit;
    for (const Ref<InfoColeccion>& entry : findComponents<InfoColeccion>()) {
        // The frame and the portrait have to share their colour, lit or not.
        EXPECT_EQ(entry->marco->color, entry->imgPJ->color);
        if (entry->imgPJ->color == colors::white) lit.push_back(entry->CualSoy);
    }
    EXPECT_THAT(lit, testing::ElementsAre(0, 2, 6));
}

}  // namespace
}  // namespace vant
