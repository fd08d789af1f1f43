/*
 * Gives menu buttons their colour, sounds and click events. A click counts only while the button
 * is lit, and the lighting itself plays the select sound. The text button and the toggle first run
 * the base class's waking, then look up their own child.
 */
#include "player/menu/TarnMenuButton.h"

#include "platform/ui/label.h"

namespace vant {

void TarnMenuButton::onWake() {
    myImage = object().get<Picture>();
    if (!myImage) {
        logError("KELTarnMenuButton:: Missing Image child component. Did you remove this from a menu button?");
    }
    if (playSounds) {
        myAudio = object().getOrAdd<AudioSource>();
        myAudio->loop = myAudio->playOnWake = false;
        myAudio->spatialBlend = 0;
        // Clips that are already assigned are kept.
        if (!buttonSelect) buttonSelect = "defaultMenuSelect";
        if (!buttonClick) buttonClick = "defaultMenuClick";
    }
    allSiblingButtons = siblings<TarnMenuButton>();
}

void TarnMenuButton::executeClick() {
    if (!highlighted) return;
    play(buttonClick);
    OnClickEvent();
}

// The sound goes with every highlight, whether it comes from the pointer, from focus or from
// ForceHighlight().
void TarnMenuButton::highlight() {
    MenuWidget::highlight();
    play(buttonSelect);
}

void TarnMenuButton::ForceHighlight() {
    if (interactable) highlight();
}

void TarnMenuButton::tint(Color color) {
    if (myImage) myImage->color = color;
}

void TarnMenuButton::play(const AudioClip& sound) {
    // myAudio stays null until a button with sounds has woken.
    if (playSounds && myAudio) myAudio->playOnce(sound);
}

void TarnTextButton::onWake() {
    TarnMenuButton::onWake();
    myText = object().getInChildren<Label>();
}

void TarnTextButton::tint(Color color) {
    TarnMenuButton::tint(color);
    if (myText) myText->color = color;
}

void MenuToggle::onWake() {
    TarnMenuButton::onWake();
    myIcon = object().findChild("ToggleIcon")->get<Picture>();
}

// Replaces the base click, so a toggle does not raise OnClickEvent. The event goes out before the
// state changes: when a toggle that is off is clicked, handlers of ToggleOnEvent still find
// toggledOn false. A state that a handler forces is overwritten by the last line.
void MenuToggle::executeClick() {
    if (!highlighted) return;
    play(buttonClick);
    const bool switchingOn = !toggledOn;
    switchingOn ? ToggleOnEvent() : ToggleOffEvent();
    ForceToggleState(switchingOn);
}

void MenuToggle::ForceToggleState(bool toggleOn) {
    toggledOn = toggleOn;
    myIcon->sprite = toggleOn ? toggleOnImage : toggleOffImage;
}

}  // namespace vant
