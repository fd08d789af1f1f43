#pragma once

#include "platform/audio.h"
#include "platform/renderer/forward.h"
#include "platform/scene.h"
#include "puzzles/codes/EasterURL.h"

namespace vant {

class Text3D;

/// The office computer, which loads the virus for the right password and also knows some easter eggs.
class CogePassword : public Component {
public:
    static constexpr std::string_view glyphs = "abcdefghijkmqrstwy";

    Ref<Text3D> Ordenador;      ///< The screen.
    Ref<Text3D> PassOrdenador;  ///< The clue, elsewhere in the level.
    Ref<Object> TorreDesp2;     ///< Hidden once the password is accepted.
    Ref<Object> usbInfectado;
    Refs<Object> eastersItems;  ///< At least 24.
    Ref<AudioSource> miaudio;
    AudioClip siPass;
    AudioClip noPAss;
    Refs<Object> nightCosas;
    bool easterAbiero = false;  ///< This level's one easter egg has been used.
    std::string fraseBuena;     ///< The password.
    std::vector<TexturePtr> listadoSpray;
    Ref<PictureRenderer> ZonaPared;  ///< The wall picture that a download replaces.
    std::string testHuevo;
    std::vector<EasterURL> huevos;  ///< At least 26.
    Ref<Object> laser;
    Event<> passwordAccepted;
    Event<> stickInfected;

    /// Brings up the keyboard.
    void SacaTeclado();
    /// Judges what was typed.
    void OnEnterChannelName(std::string cual);
    void CompletadoPassword();
    void WrongPass();
    /// The player plugs the stick in and waits for the virus to be copied.
    void IntroduceUSB();
    Routine isDownloading(std::string url);

private:
    void onWake() override;
    void onFirstFrame() override;
    Routine UseKeyboard();
    Routine SacaPendrive();
    void tryEasterEgg(std::string_view name);
};

}  // namespace vant
