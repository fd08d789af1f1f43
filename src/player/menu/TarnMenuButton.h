/*
 * Declares the menu button and two variants, one that also colours its text and one that holds an
 * on or off state. Selecting lights a button alone among its siblings, and releasing the pointer
 * clicks it if it is still lit.
 */
#pragma once

#include "platform/audio.h"
#include "platform/ui/picture.h"
#include "player/menu/MenuWidget.h"

namespace vant {

class Label;

/// A button of the menus.
class TarnMenuButton : public MenuWidget {
public:
    // Read on waking to create the audio source, so switching it on later gives no sound to a
    // button that woke without one.
    bool playSounds = true;
    // Played when the button lights up.
    AudioClip buttonSelect;
    AudioClip buttonClick;
    Ref<AudioSource> myAudio;
    Ref<Picture> myImage;
    Event<> OnClickEvent;
    Refs<TarnMenuButton> allSiblingButtons;

    void executeSelect() override { highlightAloneAmong(allSiblingButtons); }
    void executeClick() override;
    void highlight() override;
    virtual void enableButton() { setUsable(true); }
    virtual void disableButton() { setUsable(false); }
    // Goes through the virtual methods, so a subclass that overrides them is respected.
    void setButtonInteractionState(bool usable) { usable ? enableButton() : disableButton(); }
    void ForceHighlight();
    // Does nothing on a disabled button, which keeps its disabled colour.
    void ForceUnhighlight() { onFocusLost(); }

    // The pointer's leaving unlights an enabled button, so a release outside it does not click.
    void onPointerUp(const PointerEvent&) override { executeClick(); }

protected:
    void onWake() override;
    void tint(Color color) override;
    void play(const AudioClip& sound);
};

/// A menu button whose text takes its colour too.
class TarnTextButton : public TarnMenuButton {
public:
    Ref<Label> myText;

private:
    void onWake() override;
    void tint(Color color) override;
};

/// A menu button that switches something on and off.
class MenuToggle : public TarnMenuButton {
public:
    TexturePtr toggleOnImage;
    TexturePtr toggleOffImage;
    Ref<Picture> myIcon;
    Event<> ToggleOnEvent;
    Event<> ToggleOffEvent;
    bool toggledOn = false;

    void executeClick() override;
    /// Raises no event.
    void ForceToggleState(bool toggleOn);

private:
    void onWake() override;
};

}  // namespace vant
