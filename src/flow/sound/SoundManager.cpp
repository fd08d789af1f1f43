/*
 * Plays effects by name and steers one music playlist. Music requests end in AudioCinema, which
 * triggers a clip, while two coroutines first wait for the playlist to settle. `suenaGamePlay`
 * tells play from chase, and `jugando` decides whether the end of a chase brings music back or
 * silence.
 */
#include "flow/sound/SoundManager.h"

#include "common/singleton.h"
#include "platform/audio.h"

namespace vant {

namespace {

constexpr char kPlaylist[] = "Jugando";
constexpr float kAlertLockOutSeconds = 9;
constexpr float kMusicSettleSeconds = 0.1f;

}  // namespace

void SoundManager::onWake() { claimInstance(Instance, *this); }

void SoundManager::onFirstFrame() {
    // Set before any music is asked for, because CambioAudio lets the first chase through only
    // while this is true.
    suenaGamePlay = true;
    puedeAlert = true;
    music::findPlaylist(kPlaylist);
}

void SoundManager::SoundSonido(const std::string& esteClip) { audio::play(esteClip); }

void SoundManager::SoundSonido3D(const std::string& esteClip, Ref<Object> pos) { audio::playAt(esteClip, pos); }

void SoundManager::StopSound(const std::string& esteClip) { audio::stop(esteClip); }

void SoundManager::ScreamVisto(const std::string& sonido2) {
    if (puedeAlert) start(alertOnce(sonido2));
}

// Takes the name by value, so the coroutine keeps its own copy after the caller's string has gone.
// A cry at 0 s plays, one at 5 s is dropped by ScreamVisto, and one at 10 s plays again.
Routine SoundManager::alertOnce(std::string sound) {
    SoundSonido(sound);
    puedeAlert = false;
    co_await seconds(kAlertLockOutSeconds);
    puedeAlert = true;
}

void SoundManager::CambioAudio(bool persiguiendo) {
    // Ignores a repeated request: during a chase `suenaGamePlay` is false, so a second `true`
    // differs from it and the chase clip does not restart.
    if (persiguiendo != suenaGamePlay) return;
    suenaGamePlay = !persiguiendo;
    if (persiguiendo) {
        PlayPersecutionMusic();
    } else if (jugando) {
        music::startPlaylist(kPlaylist);
    } else {
        music::stopPlaylist(kPlaylist);
    }
}

void SoundManager::PlayJugando(bool activado) {
    jugando = activado;
    if (activado) {
        start(resumeGameplayMusic());
    } else {
        music::stopPlaylist(kPlaylist);
    }
}

Routine SoundManager::resumeGameplayMusic() {
    co_await endOfFrame();
    // The extra 0.1 s is spent only when the music's master volume is at zero.
    if (music::masterVolume() <= 0) co_await seconds(kMusicSettleSeconds);
    PlayGameplayMusic();
}

void SoundManager::IniciarMusicaGameplay() { start(startPlaylist()); }

Routine SoundManager::startPlaylist() {
    co_await endOfFrame();
    music::startPlaylist(kPlaylist);
    co_await seconds(kMusicSettleSeconds);
    PlayGameplayMusic();
}

// The clip shares its name with the playlist: this one goes to triggerClip, kPlaylist to the
// playlist calls.
std::string SoundManager::MusicaGameplayActual() const { return "Jugando"; }

void SoundManager::PlayGameplayMusic() { AudioCinema(MusicaGameplayActual()); }

void SoundManager::AudioCinema(const std::string& pista) { music::triggerClip(pista); }

void SoundManager::GameOver() { AudioCinema("GameOver"); }

void SoundManager::PlayOldGameplayMusic() { AudioCinema("GamePlayOld"); }

void SoundManager::PlayPersecutionMusic() { AudioCinema("Chase"); }

void SoundManager::PlayCinematicMusic() { AudioCinema("CineMaticBSO"); }

}  // namespace vant
