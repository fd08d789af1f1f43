/*
 * Runs a computer that takes a typed password. The first frame draws the password and writes it on
 * the clue; SacaTeclado then holds the player and asks for text, which comes back to
 * OnEnterChannelName. That method lets the player go, tries the text as an easter egg while none
 * has been used, and then compares it with the password. The stick is a separate step, begun by
 * IntroduceUSB, and each of the two steps ends by raising its event.
 */
#include "puzzles/codes/CogePassword.h"

#include "common/text_entry.h"
#include "platform/audio/sound_bank.h"
#include "platform/https.h"
#include "platform/localization.h"
#include "platform/renderer/mesh.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/renderer/texture.h"
#include "platform/ui/text_3d.h"
#include "puzzles/codes/codes.h"
#include "puzzles/shared/game_access.h"

namespace vant {
namespace {

constexpr float kCopySeconds = 5;
constexpr float kPicturePixelsPerUnit = 50;

// No easter egg can be a password: each has a letter that is not one of the glyphs.

/// In the order of `huevos`.
constexpr std::array<std::string_view, 26> kPictureEggs{
    "aurora",  "balloon",      "canyon",   "dolphin", "eclipse", "fountain",  "glacier", "harbour", "island",
    "jungle",  kHiveEasterEgg, "lantern",  "meadow",  "nebula",  "orchard",   "pyramid", "quarry",  "rainbow",
    "savanna", "tundra",       "umbrella", "volcano", "walrus",  "xylophone", "yonder",  "zeppelin"};

enum class Extra { None, Sound, Log };

/// Shows `eastersItems` from `first` to `last`.
struct ObjectEgg {
    // The range includes both ends: 18 to 22 switches on five items.
    std::string_view name;
    int first, last;
    Extra extra = Extra::None;
};

constexpr ObjectEgg kObjectEggs[]{
    {kDuckEasterEgg, 1, 1},
    {"cactus", 2, 2},
    {"snowman", 3, 3},
    {"trophy", 4, 4},
    {"mushroom", 5, 5},
    {"rocket", 6, 6},
    {"pumpkin", 8, 8},
    {"bollard", 9, 9},
    {"pudding", 17, 17, Extra::Sound},
    {"crown", 23, 23, Extra::Sound},
    {"party", 18, 22, Extra::Sound},
    {"parcel", 0, 0, Extra::Log},
};

}  // namespace

void CogePassword::onWake() { miaudio = object().get<AudioSource>(); }

void CogePassword::onFirstFrame() {
    // The code is appended, so text already in fraseBuena stays in front of it as part of the
    // password.
    fraseBuena += drawCode(glyphs);
    PassOrdenador->text = fraseBuena;
    easterAbiero = false;
}

void CogePassword::SacaTeclado() {
    showHint("");
    start(UseKeyboard());
}

Routine CogePassword::UseKeyboard() {
    holdPlayer();
    co_await askForText(this, &CogePassword::OnEnterChannelName, isPlayerCaught);
}

void CogePassword::OnEnterChannelName(std::string cual) {
    // The glyphs are all lower case, so capitals in the typed text make no difference to the drawn
    // code.
    cual = lowerCased(std::move(cual));
    Ordenador->style.rich = false;  // What the player types is not markup.
    Ordenador->text = translate("Password") + ": " + cual;
    releasePlayer();

    if (easterAbiero) {
        showHint("easterusado");
    } else {
        tryEasterEgg(cual);
    }
    if (cual == fraseBuena) {
        CompletadoPassword();
    } else {
        WrongPass();
    }
}

void CogePassword::tryEasterEgg(std::string_view name) {
    if (const auto picture = std::ranges::find(kPictureEggs, name); picture != kPictureEggs.end()) {
        easterAbiero = true;
        // The name's place in the list is the link's index: canyon, third in the list, takes
        // huevos[2]. The egg counts as used even when its link has no URL.
        const EasterURL& link = huevos.at(picture - kPictureEggs.begin());
        if (link.haveURL) start(isDownloading(link.urlYoutube));
    } else if (const auto egg = std::ranges::find(kObjectEggs, name, &ObjectEgg::name); egg != std::end(kObjectEggs)) {
        easterAbiero = true;
        for (int item = egg->first; item <= egg->last; ++item) eastersItems.at(item)->setActive(true);
        if (egg->extra == Extra::Sound) miaudio->playOnce(siPass);
        if (egg->extra == Extra::Log) logInfo("Falta abrirlo");
    } else {
        logInfo("Wrong Password");
    }
}

void CogePassword::CompletadoPassword() {
    releasePlayer();
    TorreDesp2->setActive(false);
    miaudio->playOnce(siPass);
    Ordenador->text = translate("....... VIRUS LOADED!! INTRODUCE IT AT SERVER!");
    // Raised last, when the screen and the scene already show the success.
    passwordAccepted();
}

void CogePassword::WrongPass() {
    releasePlayer();
    miaudio->playOnce(noPAss);
}

void CogePassword::IntroduceUSB() { start(SacaPendrive()); }

Routine CogePassword::SacaPendrive() {
    holdPlayer();
    usbInfectado->setActive(true);
    co_await seconds(kCopySeconds);
    releasePlayer();
    showHint("virusOK");
    stickInfected();
}

// The URL is taken by value because the routine outlives the call that starts it and still needs
// the text for its warning.
Routine CogePassword::isDownloading(std::string url) {
    const Download download = Download::image(url);
    co_await until([&] { return download.isDone(); });
    if (!download.succeeded()) {
        logWarning("The picture at {} could not be shown: {}", url, download.error());
        // A failed download leaves the picture on the wall as it was.
        co_return;
    }
    const TexturePtr picture = makeTexture(download.picture(), kPlainPicture);
    // The quad takes the picture's proportions: 500 by 250 pixels become 10 by 5 units.
    ZonaPared->mesh = makeQuadMesh(picture->size() / kPicturePixelsPerUnit);
    ZonaPared->setPicture(picture);
}

}  // namespace vant
