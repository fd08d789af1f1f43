// How a playthrough gets through the main menu, and past what the services put in its way.

#include "common/scene_names.h"
#include "platform/adverts.h"
#include "platform/ui.h"
#include "playthrough/player/playthrough.h"

namespace vant {

void Playthrough::chooseOption(const Target& dropdown, int index) {
    choose(dropdown);
    // The list is looked up after the press that opens it, and the index picks among the children
    // of Options.
    choose(*findObject("DropdownList")->findDescendant("Options")->child(index));
}

// Returns false without playing a frame when nothing is up, so loops can call it every time round.
bool Playthrough::dealWithInterruption() {
    if (adverts().card()) {
        // Input stays as it was last fed, so a walk would go on while the advert plays.
        controller_->letGo();
        waitUntil("the advert's end", [] { return !adverts().card(); });
    } else if (frontPanel() && frontPanel()->object().name == "RatingPrompt") {
        controller_->letGo();
        // Letting go takes effect in the next frame, which has to pass before the press.
        stepFrames();
        controller_->choose(*frontPanel()->object().findDescendant("RateLater"));
    } else {
        return false;
    }
    stepFrames(2);
    return true;
}

void Playthrough::startChapter(const char* entry, int difficulty, const char* scene) {
    choose("NewGame");
    chooseOption("Difficulty", difficulty);
    // Comes after the difficulty, because this press starts the level.
    choose(entry);
    waitForScene(scene);
}

void Playthrough::startOffice(int difficulty) { startChapter("Office", difficulty, sceneNames::Escena); }

void Playthrough::startHive(int difficulty) { startChapter("Hive", difficulty, sceneNames::Escena); }

void Playthrough::startChristmas(int difficulty) { startChapter("Christmas", difficulty, sceneNames::Christmas); }

void Playthrough::startSecretaryMission() {
    choose("Missions");
    choose("SecretaryMission");
    waitForScene(sceneNames::Escena);
}

void Playthrough::startLordMission() {
    constexpr int kVideos = 2;
    choose("Missions");
    // Looks for the offer before each video, so an unlocked mission skips them, and one video is
    // enough if the offer then goes.
    for (int video = 0; video < kVideos && findObject("LordOffer"); ++video) {
        choose("LordOffer");
        // Without this wait dealWithInterruption could find no card yet and return at once.
        waitUntil("the video", [] { return adverts().card().has_value(); });
        dealWithInterruption();
    }
    choose("LordMission");
    waitForScene(sceneNames::Escena);
}

void Playthrough::startChallenge() {
    choose("Missions");
    choose("Challenge");
    waitForScene(sceneNames::Escena);
}

}  // namespace vant
