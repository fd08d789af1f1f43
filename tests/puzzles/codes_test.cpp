/*
 * Plays the code puzzles as a player would: a password terminal, a safe and a server keypad are
 * built by a wall, then used, typed on and checked through their texts, sounds and hints. Most
 * tests build their furniture inside begin, keep a Ref to the component under test and then act
 * through object names. An approach that throws Stuck is the proof that something is still out of
 * reach. The picture and code-drawing tests go straight to the components instead, because they
 * need a local server or hundreds of draws.
 */
#include <set>

#include "flow/missions/GestorMision.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/renderer/image.h"
#include "player/doors/Puerta.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "puzzles/codes/CogePassword.h"
#include "puzzles/codes/PonerCodigo.h"
#include "puzzles/codes/codes.h"
#include "puzzles/puzzle_test.h"
#include "scenes/kit/doors/doors.h"
#include "scenes/kit/puzzles/keypads.h"
#include "scenes/kit/puzzles/terminal.h"
#include "support/loopback_server.h"

namespace vant {
namespace {

using enum eInventoryItems;
using testing::HasSubstr;

// The desk is 0.76 high and centred at 0.38, so its top is at 0.76, the height of the first
// placement. It is 0.8 deep and centred 0.4 in front of kWallZ, so its back meets that plane. The
// NavObstacle has the same size as the block.
Terminal addTerminalByWall() {
    addBlock({0, 0.38f, kWallZ - 0.4f}, {1.4f, 0.76f, 0.8f}).add<NavObstacle>(Vec3(1.4f, 0.76f, 0.8f));
    return addTerminal(
        {byWall(0, 0.76f, 0.4f), byWall(1, 1.5f, 0), byWall(2, 1.3f, 0), byWall(-1.6f, 1.3f, 0), byWall(0, 1.95f, 0)});
}

// Takes the last Text3D below the named object, so the code has to stay the last text on a clue.
// Reading it from the scene lets a test type a drawn code without knowing it beforehand. The
// object must exist and have a text, since neither is checked.
std::string readClue(const char* name) { return findObject(name)->getAllInChildren<Text3D>().back()->text; }

TEST_P(PuzzleOnEachDevice, TheTerminalLoadsTheVirusForThePasswordOnItsClue) {
    Ref<CogePassword> terminal;
    begin([&] { terminal = addTerminalByWall().password; });
    // No server keypad is built here to switch the port on. With the collider enabled by hand, the
    // Stuck expected after the wrong password is down to the cover and not to a disabled port.
    terminal->usbInfectado->parent()->findChild("ServerPort")->get<BoxCollider>()->enabled = true;
    use("Terminal");
    use("TerminalKeyboard");
    EXPECT_FALSE(isTextKeyboardShown()) << "he has no stick";

    give(USBKEY);
    use("TerminalKeyboard");
    EXPECT_FALSE(hasControl());
    snapshot("keyboard");
    type("wrong");
    EXPECT_EQ(terminal->Ordenador->text, "Password: wrong");
    EXPECT_EQ(audio::timesPlayed("error"), 1);
    EXPECT_THROW(approach("ServerPort"), Stuck);
    approach("ServerCover");
    snapshot("sealed");

    use("TerminalKeyboard");
    type(readClue("PasswordClue"));
    EXPECT_THAT(terminal->Ordenador->text, HasSubstr("VIRUS LOADED"));
    snapshot("loaded");
    use("ServerPort");
    // Plugging the stick in takes control away for about five seconds. The hint and the used-up
    // stick are checked only after it comes back.
    EXPECT_NEAR(secondsUntil([&] { return hasControl(); }), 5, 0.3);
    EXPECT_TRUE(showsHint("virusOK"));
    EXPECT_EQ(countOf(USBKEY), 0);
    snapshot("plugged");
}

TEST_F(PuzzleTest, TheTerminalGrantsOneEasterEggIgnoresCaseAndShowsMarkupAsTyped) {
    Ref<CogePassword> terminal;
    begin([&] { terminal = addTerminalByWall().password; });
    // The keyboard is opened again for every entry, because each submitted text closes it.
    const auto enter = [&](const std::string& text) {
        use("TerminalKeyboard");
        type(text);
    };
    const auto shownEggs = [&] {
        return std::ranges::count_if(terminal->eastersItems, [](auto egg) { return egg->isActive(); });
    };
    give(USBKEY);
    use("Terminal");

    enter("<size=900>X");
    // The capital X comes back in lower case, while the tag stays visible as plain characters
    // because rich text is off.
    EXPECT_EQ(terminal->Ordenador->text, "Password: <size=900>x");
    EXPECT_FALSE(terminal->Ordenador->style.rich);
    enter("Party");
    EXPECT_EQ(shownEggs(), 5);
    enter("cactus");
    // The second egg word leaves the count at five and brings up a hint instead, so one terminal
    // grants a single egg.
    EXPECT_EQ(shownEggs(), 5);
    EXPECT_TRUE(showsHint("easterusado"));
    // Three entries have given three error sounds. An egg word is still not the password, so the
    // granted one is counted too.
    EXPECT_EQ(audio::timesPlayed("error"), 3);

    // The drawn password has only lower-case letters, so the upper-case copy is accepted only if
    // case is ignored. The inactive TorreDesp2 is the sign that it was.
    std::string shouted = terminal->fraseBuena;
    std::ranges::transform(shouted, shouted.begin(), ::toupper);
    enter(shouted);
    EXPECT_FALSE(terminal->TorreDesp2->isActive());
    walkTo({0, 0, 1.3f});
    face({-0.4f, 1.4f, kWallZ});
    snapshot("eggs");
}

TEST_F(PuzzleTest, ACancelledKeyboardIsJudgedButOneThatACatchClosesIsNot) {
    Ref<CogePassword> terminal;
    begin([&] { terminal = addTerminalByWall().password; });
    give(USBKEY);
    use("Terminal");
    use("TerminalKeyboard");
    // Here the characters are typed without being submitted, and Escape closes the keyboard. The
    // text still reaches the screen and earns the one error sound counted at the end.
    hands::type("abc");
    hands::press(Key::Escape);
    EXPECT_EQ(terminal->Ordenador->text, "Password: abc");

    use("TerminalKeyboard");
    // The catch closes the second keyboard. The error count stays at one, which shows that this
    // entry was not judged, and the interaction state must not fall back to FREE while he is
    // caught.
    stage.game->SecuenDead();
    stepFrames(3);
    EXPECT_FALSE(isTextKeyboardShown());
    EXPECT_EQ(audio::timesPlayed("error"), 1);
    EXPECT_NE(stage.player.interaction->currentInteractionState, eInteractionState::FREE);
}

TEST_F(PuzzleTest, InTheLordMissionTheTerminalOnlyTellsOfTheClocks) {
    begin([] { addTerminalByWall(); });
    stage.missions->Mision = 2;
    use("Terminal");
    EXPECT_TRUE(findComponent<Mision2>()->textInfo->isActive());
    EXPECT_THROW(approach("TerminalKeyboard"), Stuck);
}

TEST_F(PuzzleTest, OnlyARealPictureReplacesThePoster) {
    LoopbackServer server;
    server.serve("/rubbish", {"no picture"});
    // A valid PNG that is one pixel too wide, so only the size limit can turn it down.
    server.serve("/huge", {Image(Image::kMaxDecodedSide + 1, 2).encodePng()});
    // The answer is held until server.release(), which gives the player time to walk to another
    // place while the download is pending.
    server.serve("/picture", {.body = Image(100, 50, colors::red).encodePng(), .isHeldBack = true});
    Ref<CogePassword> terminal;
    begin([&] { terminal = addTerminalByWall().password; });
    const TexturePtr poster = terminal->ZonaPared->picture();

    for (const std::string& address :
         {server.address("/rubbish"), server.address("/huge"), server.address("/missing")}) {
        terminal->start(terminal->isDownloading(address));
        // Waiting for the warning matters: before the answer arrives the poster is unchanged
        // anyway, and the comparison below would prove nothing.
        ASSERT_TRUE(stepInRealTimeUntil([&] { return wasLogged(LogLevel::Warning, address); }));
        EXPECT_EQ(terminal->ZonaPared->picture(), poster);
    }
    // The entry is pointed at the local server before the word is entered, so the download goes
    // there.
    terminal->huevos[0] = {server.address("/picture"), true};
    terminal->OnEnterChannelName("aurora");
    walkTo({1, 0, 1});
    server.release();
    ASSERT_TRUE(stepInRealTimeUntil([&] { return terminal->ZonaPared->picture() != poster; }));
    EXPECT_EQ(terminal->ZonaPared->picture()->size(), Vec2(100, 50));
    // A picture of 100 by 50 gives a mesh of 2 by 1, so the poster takes on the picture's
    // proportions.
    EXPECT_EQ(terminal->ZonaPared->mesh->bounds().size(), Vec3(2, 1, 0));
}

TEST_F(PuzzleTest, CodesAreDrawnFromTheirAlphabetsAndRanges) {
    std::set<char> letters;
    std::set<size_t> lengths;
    std::set<int> serverCodes;
    // With even draws, 300 codes put about ten server codes below 1400 and ten above 9700, so both
    // ends of the range 1110 to 9998 are really tried. The letters need far fewer draws, as each
    // password brings five or six.
    for (int i = 0; i < 300; ++i) {
        const std::string code = drawCode(CogePassword::glyphs);
        letters.insert(code.begin(), code.end());
        lengths.insert(code.size());

        Object& object = createObject("Keypad");
        wire([&] { object.add<PonerCodigo>().claveServer = object.add<Text3D>(); });
        serverCodes.insert(std::stoi(object.get<Text3D>()->text));
    }
    EXPECT_EQ(std::string(letters.begin(), letters.end()), "abcdefghijkmqrstwy");
    EXPECT_THAT(lengths, testing::ElementsAre(5, 6));
    EXPECT_THAT(*serverCodes.begin(), testing::AllOf(testing::Ge(1110), testing::Lt(1400)));
    EXPECT_THAT(*serverCodes.rbegin(), testing::AllOf(testing::Le(9998), testing::Gt(9700)));
}

TEST_P(PuzzleOnEachDevice, TheSafeOpensForItsCodeOnceAWrongOneIsCleared) {
    Ref<PonerCodigo> keypad;
    begin([&] {
        const Safe safe = addSafe(byWall(0, 0, 0.4f), byWall(1, 1.5f));
        keypad = safe.keypad;
        addItem(USBKEY, safe.inside);
    });
    const auto enter = [&](const std::string& digits) {
        for (const char digit : digits) use(std::string("SafeKey") + digit);
    };
    // The fifth digit is ignored: the display stops at 1047 and only four beeps are heard.
    enter("10478");
    EXPECT_EQ(keypad->miContador->text, "1047");
    EXPECT_EQ(audio::timesPlayed("KeypadBeep"), 4);
    snapshot("wrong");
    EXPECT_THROW(approach("USBKEY"), Stuck);

    // The display is full after four digits, so the right code can't go in until the wrong one is
    // cleared.
    use("SafeKeyClear");
    EXPECT_EQ(readClue("SafeClue"), "8352");
    enter("8352");
    stepSeconds(2);
    approach("USBKEY");
    snapshot("open");
    store("USBKEY");
    EXPECT_EQ(countOf(USBKEY), 1);
}

TEST_F(PuzzleTest, TheServerCodeOpensTheDoorAndThePort) {
    Ref<Puerta> door;
    Ref<BoxCollider> port;
    // The door and the port are built first because the keypad takes references to both.
    begin([&] {
        door = addDoor({-3, 0, 1}, {.key = SIEMPREBLOCK}).door;
        port = addTerminalByWall().serverPort;
        addServerKeypad(byWall(4, 1.4f), byWall(4.6f, 1.5f), *door, *port);
    });
    EXPECT_FALSE(port->enabled);
    for (const char digit : readClue("ServerClue")) use(std::string("ServerKey") + digit);
    stepSeconds(1);
    snapshot("typed");
    EXPECT_FALSE(door->isClosed);
    EXPECT_FALSE(door->object().get<TarnInteraccionActivar>()->requiereObjetoInventario);
    EXPECT_TRUE(port->enabled);
}

}  // namespace
}  // namespace vant
